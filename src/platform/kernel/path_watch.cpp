#include "platform/kernel/path_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace kernel {
namespace {

constexpr std::uint32_t kFileEvents = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                        IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
           a.st_gid == b.st_gid;
}

}  // namespace

void PathWatch::stop() {
    events_.reset();
    names_.clear();
    changed_ = false;
}

bool PathWatch::start(const std::string& path, int fd) {
    stop();
    if (path.empty() || path[0] != '/') return false;
    events_.reset(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!events_) return false;
    // The open file itself, whatever the path names by now.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    bool ok = inotify_add_watch(events_.get(), self.c_str(), kFileEvents) >= 0;
    // Each folder from the root down, for the entry of the next part.
    std::string folder = "/";
    for (std::size_t at = 1; ok && at < path.size();) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        ok = inotify_add_watch(events_.get(), folder.c_str(), kFolderEvents) >= 0;
        if (folder.back() != '/') folder += '/';
        folder += part;
        names_.push_back(std::move(part));
    }
    // Watched from here on: the path still names the open file.
    struct stat named {
    }, open{};
    if (!ok || ::stat(path.c_str(), &named) != 0 || ::fstat(fd, &open) != 0 || !SameFile(named, open)) {
        stop();
        return false;
    }
    return true;
}

bool PathWatch::unchanged() {
    if (!events_) return false;
    alignas(inotify_event) char buffer[4096];
    while (!changed_) {
        const ssize_t n = ::read(events_.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Nothing more waiting; a failed read says nothing is known.
            if (n < 0 && errno != EAGAIN) changed_ = true;
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            // A folder's own change, the file's, a lost event or a watch gone;
            // or an entry of one of the path's names.
            if (e->len == 0 || (e->mask & (IN_Q_OVERFLOW | IN_IGNORED)) ||
                std::find(names_.begin(), names_.end(), e->name) != names_.end())
                changed_ = true;
        }
    }
    return !changed_;
}

}  // namespace kernel
