// Reading regular files only, without waiting and within a bound.
#include "file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dicttool {

// The bound is shown in whole megabytes, rounded down by the shift: 16u << 20 reads as "16 MB",
// and a bound below 1 << 20 would read as "0 MB".
std::string TooLarge(std::uintmax_t maxBytes, const char* what) {
    return "larger than " + std::to_string(maxBytes >> 20) + " MB, more than " + what + " holds";
}

// On success the caller owns the descriptor and must close it. The type and size are taken with
// fstat from the open descriptor, not from the path, so they describe the file that will be read
// even if the path is replaced meanwhile.
int OpenForReading(const std::string& path, std::uintmax_t maxBytes, const char* what, std::string* why) {
    int fd;
    // A signal can interrupt the open before it finishes; EINTR is therefore retried and not
    // reported as a failure.
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        *why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        *why = "a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        *why = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        *why = TooLarge(maxBytes, what);
    } else {
        // Reads of a regular file never wait; blocking mode keeps the usual
        // meaning of a short read.
        int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) return fd;
        *why = std::strerror(errno);
    }
    ::close(fd);
    // Each refusal after the open ends here with `why` already set, before close can change errno.
    return -1;
}

// A failed open leaves `text` as it was, but a failure during reading leaves the part read so far,
// so use `text` only on true.
bool ReadWholeFile(const std::string& path, std::uintmax_t maxBytes, const char* what, std::string* text,
                   std::string* why) {
    int fd = OpenForReading(path, maxBytes, what, why);
    if (fd < 0) return false;
    text->clear();
    char buffer[1 << 16];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text->append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (text->size() > maxBytes) {
            *why = TooLarge(maxBytes, what);
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace dicttool
