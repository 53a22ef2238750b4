#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/kernel/private_folder.h"
#include "platform/kernel/windows_directory.h"

namespace kernel {
namespace {

std::string LockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && PrivateFolderProblem(runtime).empty()) return runtime;
    return WindowsDirectory();
}

// Held open for the rest of the process's life, and never inherited.
int heldLock = -1;

}  // namespace

std::string DisplayLockName(const std::string& display) {
    std::string name = display;
    if (name.empty()) name = "none";
    for (char& c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return "sunaro-" + name + ".lock";
}

void ReleaseDisplayLock() {
    if (heldLock >= 0) ::close(heldLock);
    heldLock = -1;
}

InstanceLock TakeDisplayLock(const std::string& display, std::string* why) {
    if (heldLock >= 0) return InstanceLock::Taken;
    std::string folder = LockFolder();
    if (folder.empty()) {
        if (why) *why = WindowsDirectoryProblem();
        return InstanceLock::Unavailable;
    }
    std::string path = folder + "/" + DisplayLockName(display);
    // Not through a link, and never waiting on something else planted there.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        ::close(fd);
        fd = -1;
        errno = EPERM;
    }
    if (fd < 0) {
        if (why) *why = path + " cannot be opened (" + std::strerror(errno) + ")";
        return InstanceLock::Unavailable;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return InstanceLock::HeldElsewhere;
        if (why) *why = path + " cannot be locked (" + std::strerror(error) + ")";
        return InstanceLock::Unavailable;
    }
    heldLock = fd;
    return InstanceLock::Taken;
}

}  // namespace kernel
