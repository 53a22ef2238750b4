// HFILEs are the host's file descriptors, but only those this layer opened
// are accepted, so a stray number can never reach another descriptor. Only
// regular files are opened (regular_file.h).
//
// A glyph miss opens, seeks, reads and closes the glyph file, so these calls
// are made cheap on the host: a file's position is kept here, a seek costs
// no host call and a read is one pread; and a file opened for reading keeps
// its descriptor when it is closed, for the next _lopen of the same path to
// take again if the path still names that file, unchanged (one stat of the
// path in place of an open, three calls that make it a safe one, and a
// close).
#include "platform/kernel/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <string>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/regular_file.h"

namespace {

// What tells one file from another, and a file from itself after a change
// of its owner or permissions (which could refuse a new open).
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    timespec changed{};

    static Identity Of(const struct stat& st) {
        return Identity{st.st_dev, st.st_ino, st.st_mode, st.st_uid, st.st_gid, st.st_ctim};
    }
    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && mode == o.mode && owner == o.owner &&
               group == o.group && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct OpenFile {
    int mode = OF_READ;
    off_t position = 0;
    std::string path;  // for a file opened for reading
    Identity identity;
};

// A closed file's descriptor, kept for the next open of its path.
struct KeptFile {
    int fd = -1;
    std::string path;
    Identity identity;
};

std::map<int, OpenFile>& OpenFiles() {
    static std::map<int, OpenFile> files;
    return files;
}
KeptFile kept;
std::size_t opens = 0;

OpenFile* Issued(HFILE file) {
    auto it = OpenFiles().find(file);
    return it == OpenFiles().end() ? nullptr : &it->second;
}

void CloseKept() {
    if (kept.fd >= 0) ::close(kept.fd);
    kept.fd = -1;
}

// The kept descriptor when `path` still names its file, unchanged; -1 else.
int TakeKept(LPCSTR path, Identity& identity) {
    if (kept.fd < 0 || kept.path != path) return -1;
    struct stat st {};
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || !(Identity::Of(st) == kept.identity)) {
        CloseKept();
        return -1;
    }
    identity = kept.identity;
    const int fd = kept.fd;
    kept.fd = -1;
    return fd;
}

HFILE Issue(int fd, int mode, LPCSTR path, const Identity& identity) {
    OpenFile& f = OpenFiles()[fd];
    f = OpenFile{mode, 0, {}, identity};
    if (mode == OF_READ) f.path = path;
    ++opens;
    return fd;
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
    Identity identity;
    if (mode == OF_READ) {
        if (int fd = TakeKept(path, identity); fd >= 0) return Issue(fd, mode, path, identity);
    }
    struct stat st {};
    int fd = kernel::OpenRegularFile(path, flags, &st);
    if (fd < 0) return HFILE_ERROR;
    return Issue(fd, mode, path, Identity::Of(st));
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
    auto it = OpenFiles().find(file);
    if (it == OpenFiles().end()) return HFILE_ERROR;
    OpenFile& f = it->second;
    if (f.mode == OF_READ) {
        CloseKept();
        kept.fd = file;
        kept.path.swap(f.path);
        kept.identity = f.identity;
    } else {
        ::close(file);
    }
    OpenFiles().erase(it);
    return 0;
}

namespace kernel {

std::size_t FileOpenCount() {
    return opens;
}

std::size_t OpenFileCount() {
    return OpenFiles().size();
}

}  // namespace kernel
