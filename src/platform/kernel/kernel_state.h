// Everything the kernel keeps between calls, in one record: the profile's
// open reading and batch and why its last write failed, the files _lopen
// issued with their positions and the descriptor kept after the last close,
// the module path given by a test, the write-fault hook, the global memory blocks and their failure switch,
// the clock in use and the held instance lock. ResetKernel puts all of it
// back to its start at once, closing what it holds, so what one test did
// never reaches the next.
//
// Outside this record, on purpose: the registered resources and the handles
// found for them (the program registers them once, as the window layer
// keeps its classes), the program's own path read from the host (it cannot
// change while the program runs), the C runtime's random state (crt_random:
// the program seeds it), the host clock's start, and the ignored SIGXFSZ (a
// setting of the whole process, made once).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "platform/kernel/clock.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/ini_document.h"
#include "platform/kernel/path_watch.h"
#include "platform/kernel/profile.h"

namespace kernel::detail {

// ---- the profile (profile.cpp) ----
// The open batch, if any: the file's resolved path and its text as changed so far.
struct ProfileBatchState {
    bool open = false;
    bool unreadable = false;  // the file exists but could not be read: never replace it
    std::string path;
    IniDocument doc;
};

// The open reading, if any: the file's resolved path and its one reading.
struct ProfileReadingState {
    bool open = false;
    std::string name;  // as the caller gave it
    std::string path;
    IniDocument doc;
};

struct ProfileState {
    ProfileBatchState batch;
    ProfileReadingState reading;
    std::string writeProblem;  // see ProfileWriteProblem
};

// ---- the file handles (file_io.cpp) ----
// What tells one file from another, and a file from itself after a change
// of its owner or permissions (which could refuse a new open).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    timespec changed{};

    static FileIdentity Of(const struct stat& st) {
        return FileIdentity{st.st_dev, st.st_ino, st.st_mode, st.st_uid, st.st_gid, st.st_ctim};
    }
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && mode == o.mode && owner == o.owner &&
               group == o.group && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A file _lopen issued; its HFILE is the descriptor's number.
struct OpenFile {
    FileDescriptor fd;
    int mode = 0;
    off_t position = 0;
    std::string path;  // for a file opened for reading
    FileIdentity identity;
};

// A closed file's descriptor, kept for the next open of its path while the
// watch on the path says it still names that file.
struct KeptFile {
    FileDescriptor fd;
    std::string path;
    FileIdentity identity;
    PathWatch watch;
};

struct FileState {
    std::map<int, OpenFile> open;  // by HFILE
    KeptFile kept;
    std::size_t opens = 0;  // _lopen's successes
};

// ---- global memory (global_memory.cpp) ----
struct MemoryState {
    HandleTable<HGLOBAL, GlobalBlock> blocks;
    bool allocFails = false;
};

struct KernelState {
    ProfileState profile;
    FileState files;
    std::optional<std::string> modulePathForTest;
    WriteFaultHook writeFaultHook = nullptr;
    MemoryState memory;
    Clock* clock = nullptr;  // null: the host's monotonic clock
    FileDescriptor instanceLock;
};

KernelState& Kernel();

}  // namespace kernel::detail

namespace kernel {

// Closes every file and the instance lock, frees every memory block, ends
// any profile reading or batch, drops the test hooks and settings (clock,
// module path, failures) and forgets the last problems: the kernel as a
// fresh process finds it (tests).
void ResetKernel();

}  // namespace kernel
