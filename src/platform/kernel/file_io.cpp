// HFILEs are the host's file descriptors, but only those this layer opened
// are accepted, so a stray number can never reach another descriptor.
#include "platform/kernel/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <set>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/regular_file.h"

namespace {

std::set<int>& OpenFiles() {
    static std::set<int> files;
    return files;
}
std::size_t opens = 0;

bool Issued(HFILE file) {
    return OpenFiles().count(file) != 0;
}

}  // namespace

HFILE _lopen(LPCSTR path, int mode) {
    if (!path) return HFILE_ERROR;
    int flags;
    switch (mode & 3) {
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
    int fd = kernel::OpenRegularFile(path, flags);
    if (fd < 0) return HFILE_ERROR;
    OpenFiles().insert(fd);
    ++opens;
    return fd;
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    if (!Issued(file)) return -1;
    if (origin < SEEK_FROM_START || origin > SEEK_FROM_END) return -1;
    int whence = origin == SEEK_FROM_START ? SEEK_SET : origin == SEEK_FROM_CURRENT ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(file, offset, whence);
    if (at < 0 || at > LONG_MAX) return -1;
    return static_cast<LONG>(at);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    if (!Issued(file) || (!buffer && count)) return static_cast<UINT>(-1);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(file, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return static_cast<UINT>(-1);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<UINT>(done);
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    if (!Issued(file) || (!buffer && count)) return static_cast<UINT>(-1);
    kernel::IgnoreFileSizeSignal();
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(file, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return static_cast<UINT>(-1);
        done += static_cast<std::size_t>(n);
    }
    return static_cast<UINT>(done);
}

HFILE _lclose(HFILE file) {
    if (!Issued(file)) return HFILE_ERROR;
    OpenFiles().erase(file);
    ::close(file);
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
