#include "platform/kernel/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kernel {

FileDescriptor OpenRegularFile(const char* path, int flags, struct stat* info) {
    if (!path || !*path) {
        errno = ENOENT;
        return FileDescriptor();
    }
    FileDescriptor fd;
    do fd.reset(::open(path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    while (!fd && errno == EINTR);
    if (!fd) return fd;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fd.reset();
        errno = ENOENT;
        return fd;
    }
    // Reads of a regular file never wait anyway; blocking mode keeps the
    // usual meaning of a short read for the callers.
    int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
        int saved = errno;
        fd.reset();
        errno = saved;
        return fd;
    }
    if (info) *info = st;
    return fd;
}

std::FILE* OpenRegularFileStream(const char* path) {
    FileDescriptor fd = OpenRegularFile(path, O_RDONLY);
    if (!fd) return nullptr;
    std::FILE* stream = ::fdopen(fd.get(), "rb");
    if (stream) fd.release();  // the stream closes it now
    return stream;
}

}  // namespace kernel
