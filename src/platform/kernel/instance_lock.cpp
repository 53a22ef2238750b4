/*
 * Claims a display by opening a lock file and taking an exclusive flock on it without waiting.
 * TakeDisplayLock picks the folder, builds the name, checks the opened file and then locks it; the
 * descriptor moves into the shared kernel state only once the lock is held. ReleaseDisplayLock
 * closes that descriptor, which drops the lock.
 */
#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/private_folder.h"
#include "platform/kernel/windows_directory.h"

namespace kernel {
namespace {

std::string LockFolder(std::string* why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative value falls through to the Windows directory.
    if (runtime && runtime[0] == '/' && PrivateFolderProblem(runtime).empty()) return runtime;
    return WindowsDirectory(why);
}

}  // namespace

std::string DisplayLockName(const std::string& display) {
    std::string name = display;
    if (name.empty()) name = "none";
    // A '/' becomes '_' too, so the name stays a single path component: ":0.0" gives
    // "sunaro-_0.0.lock".
    for (char& c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return "sunaro-" + name + ".lock";
}

void ReleaseDisplayLock() {
    detail::Kernel().instanceLock.reset();
}

InstanceLock TakeDisplayLock(const std::string& display, std::string* why) {
    // Held open for the rest of the process's life, and never inherited.
    FileDescriptor& held = detail::Kernel().instanceLock;
    // A second open of the file would conflict with this process's own flock and look like another
    // holder.
    if (held) return InstanceLock::Taken;
    std::string folder = LockFolder(why);
    if (folder.empty()) return InstanceLock::Unavailable;
    std::string path = folder + "/" + DisplayLockName(display);
    // Not through a link, and never waiting on something else planted there.
    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat st {};
    if (fd && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        fd.reset();
        // Set after the reset, whose close could change errno; the message below reads it.
        errno = EPERM;
    }
    if (!fd) {
        if (why) *why = path + " cannot be opened (" + std::strerror(errno) + ")";
        return InstanceLock::Unavailable;
    }
    int locked;
    do locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before the reset, since closing can overwrite errno.
        int error = errno;
        fd.reset();
        if (error == EWOULDBLOCK) return InstanceLock::HeldElsewhere;
        if (why) *why = path + " cannot be locked (" + std::strerror(error) + ")";
        return InstanceLock::Unavailable;
    }
    held = std::move(fd);
    return InstanceLock::Taken;
}

}  // namespace kernel
