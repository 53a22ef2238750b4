// HFILEs are the host's file descriptors, but only those this layer opened
// are accepted, so a stray number can never reach another descriptor. Only
// regular files are opened (regular_file.h).
//
// A glyph miss opens, seeks, reads and closes the glyph file, so these calls
// are made cheap on the host: a file's position is kept here, a seek costs
// no host call and a read is one pread; and a file opened for reading keeps
// its descriptor when it is closed, for the next _lopen of the same path to
// take again while a watch on the path (path_watch.h) has seen nothing that
// could make it name another file: one read of the watch's events in place
// of an open, the three calls that make it a safe one, and a close.
#include "platform/kernel/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/regular_file.h"

namespace {

using kernel::FileDescriptor;
using kernel::detail::FileIdentity;
using kernel::detail::OpenFile;

kernel::detail::FileState& Files() {
    return kernel::detail::Kernel().files;
}

OpenFile* Issued(HFILE file) {
    auto it = Files().open.find(file);
    return it == Files().open.end() ? nullptr : &it->second;
}

// The kept descriptor when `path` still names its file, unchanged; none else.
FileDescriptor TakeKept(LPCSTR path, FileIdentity& identity) {
    kernel::detail::KeptFile& kept = Files().kept;
    if (!kept.fd || kept.path != path) return FileDescriptor();
    if (!kept.watch.unchanged()) {
        kept.fd.reset();
        kept.watch.stop();
        return FileDescriptor();
    }
    identity = kept.identity;
    return std::move(kept.fd);
}

// Keeps a closed file's descriptor for its path: under the watch it was
// given out under, or a new one.
void Keep(kernel::detail::OpenFile& f) {
    kernel::detail::KeptFile& kept = Files().kept;
    const bool watched = kept.path == f.path && kept.watch.active() && kept.watch.unchanged();
    // The one kept before is closed as this one takes its place.
    kept.fd = std::move(f.fd);
    kept.identity = f.identity;
    if (watched) return;
    kept.path.swap(f.path);
    if (!kept.watch.start(kept.path, kept.fd.get())) {
        kept.fd.reset();
        kept.path.clear();
    }
}

HFILE Issue(FileDescriptor fd, int mode, LPCSTR path, const FileIdentity& identity) {
    const HFILE file = fd.get();
    OpenFile& f = Files().open[file];
    f = OpenFile{std::move(fd), mode, 0, {}, identity};
    if (mode == OF_READ) f.path = path;
    ++Files().opens;
    return file;
}

}  // namespace

HFILE _lopen(LPCSTR path, int mode) {
    if (!path) return HFILE_ERROR;
    int flags;
    mode &= 3;
    switch (mode) {
        case OF_READ:
            flags = O_RDONLY;
            break;
        case OF_WRITE:
            flags = O_WRONLY;
            break;
        case OF_READWRITE:
            flags = O_RDWR;
            break;
        default:
            return HFILE_ERROR;
    }
    FileIdentity identity;
    if (mode == OF_READ) {
        if (FileDescriptor fd = TakeKept(path, identity)) return Issue(std::move(fd), mode, path, identity);
    }
    struct stat st {};
    FileDescriptor fd = kernel::OpenRegularFile(path, flags, &st);
    if (!fd) return HFILE_ERROR;
    return Issue(std::move(fd), mode, path, FileIdentity::Of(st));
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    OpenFile* f = Issued(file);
    if (!f || origin < SEEK_FROM_START || origin > SEEK_FROM_END) return -1;
    off_t base = 0;
    if (origin == SEEK_FROM_CURRENT) base = f->position;
    if (origin == SEEK_FROM_END) {
        struct stat st {};
        if (::fstat(file, &st) != 0) return -1;
        base = st.st_size;
    }
    const off_t at = base + offset;
    if (at < 0 || at > LONG_MAX) return -1;
    f->position = at;
    return static_cast<LONG>(at);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    OpenFile* f = Issued(file);
    if (!f || (!buffer && count)) return static_cast<UINT>(-1);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(file, static_cast<char*>(buffer) + done, count - done,
                                  f->position + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return static_cast<UINT>(-1);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    f->position += static_cast<off_t>(done);
    return static_cast<UINT>(done);
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    OpenFile* f = Issued(file);
    if (!f || (!buffer && count)) return static_cast<UINT>(-1);
    kernel::IgnoreFileSizeSignal();
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(file, static_cast<const char*>(buffer) + done, count - done,
                                   f->position + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return static_cast<UINT>(-1);
        done += static_cast<std::size_t>(n);
    }
    f->position += static_cast<off_t>(done);
    return static_cast<UINT>(done);
}

HFILE _lclose(HFILE file) {
    auto it = Files().open.find(file);
    if (it == Files().open.end()) return HFILE_ERROR;
    OpenFile& f = it->second;
    if (f.mode == OF_READ) Keep(f);
    Files().open.erase(it);  // a file opened for writing is closed here
    return 0;
}

namespace kernel {

std::size_t FileOpenCount() {
    return Files().opens;
}

std::size_t OpenFileCount() {
    return Files().open.size();
}

}  // namespace kernel
