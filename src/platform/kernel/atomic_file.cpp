#include "platform/kernel/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/kernel/profile.h"

namespace kernel {
namespace {

WriteFaultHook faultHook = nullptr;

bool Fails(WriteStep step, std::size_t offset) {
    return faultHook && faultHook(step, offset);
}

// Pieces small enough that a test can stop a write in its middle.
constexpr std::size_t kPiece = 512;

bool WriteAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        if (Fails(WriteStep::Write, done)) return false;
        std::size_t n = std::min(kPiece, content.size() - done);
        ssize_t w = ::write(fd, content.data() + done, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(w);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Removes the temporary files of `base` that a writer killed before its rename
// left behind: those named for a process that no longer runs.
void SweepAbandonedTemporaries(const std::string& folder, const std::string& base) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = "." + base + ".tmp";
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        char* end = nullptr;
        long pid = std::strtol(entry->d_name + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '.' || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) {
    faultHook = hook;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view content) {
    std::string target = path;
    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return false;
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved)) target = resolved;
    }

    std::string folder = FolderOf(target);
    std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    SweepAbandonedTemporaries(folder, base);
    std::string temp;
    int fd = -1;
    if (!Fails(WriteStep::Open, 0)) {
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(attempt);
            // A new file gets the usual mode less the umask; an old one's mode is copied below.
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    if (fd < 0) return false;

    bool ok = true;
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) ok = false;
    if (ok) ok = WriteAll(fd, content);
    if (ok) ok = !Fails(WriteStep::Sync, content.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = !Fails(WriteStep::Rename, content.size()) && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder synced; the new
    // file is in place either way, so a failure here is not reported.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace kernel
