// A watch on what a path names: told by the host (inotify) of every change
// that could make the path name another file, or make an open of it be
// refused, so that a descriptor kept for the path can be given again without
// asking the host about the path each time. It watches the file itself (its
// permissions, owner and links: a rename over it or its removal drops a
// link) and every folder on the path (an entry of the path's next name
// made, removed or renamed, the folder's own permissions, the folder moved
// or removed). Only absolute paths are watched: a relative one depends on
// the current folder, which can change without a word.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/file_descriptor.h"

namespace kernel {

class PathWatch {
public:
    // Starts watching `path`, which names the file open as `fd`; false, and
    // nothing watched, for a relative path, when the host offers no watch, or
    // when the path no longer names that file.
    bool start(const std::string& path, int fd);
    // True while nothing has happened to the path since start; false once
    // something may have (and from then on), and when nothing is watched.
    bool unchanged();
    void stop();
    bool active() const { return static_cast<bool>(events_); }

private:
    FileDescriptor events_;
    std::vector<std::string> names_;  // the path's parts below the root
    bool changed_ = false;
};

}  // namespace kernel
