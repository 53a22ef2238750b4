#include "platform/kernel/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/profile.h"

namespace kernel {
namespace {

// A step the test hook fails fails as a full disk would.
bool Fails(WriteStep step, std::size_t offset) {
    const WriteFaultHook faultHook = detail::Kernel().writeFaultHook;
    if (!faultHook || !faultHook(step, offset)) return false;
    errno = ENOSPC;
    return true;
}

// Pieces small enough that a test can stop a write in its middle.
constexpr std::size_t kPiece = 512;

bool WriteAll(const FileDescriptor& fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        if (Fails(WriteStep::Write, done)) return false;
        std::size_t n = std::min(kPiece, content.size() - done);
        ssize_t w = ::write(fd.get(), content.data() + done, n);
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

// The file a replacement writes: `path` itself, or the target of a link
// that is the user's and leads to a file of the user's. Empty, with `why`
// set, when the replacement must not be made.
std::string WriteTarget(const std::string& path, struct stat& old, bool& exists, std::string& why) {
    struct stat link {};
    exists = false;
    if (::lstat(path.c_str(), &link) != 0) return path;
    if (!S_ISLNK(link.st_mode)) {
        if (!S_ISREG(link.st_mode)) {
            why = "is not a plain file";
            return {};
        }
        old = link;
        exists = true;
        return path;
    }
    if (link.st_uid != ::geteuid()) {
        why = "is a link made by another user";
        return {};
    }
    if (::stat(path.c_str(), &old) != 0) return path;  // a dangling link of the user's is replaced
    if (old.st_uid != ::geteuid()) {
        why = "is a link to a file of another user";
        return {};
    }
    if (!S_ISREG(old.st_mode)) {
        why = "is a link to something that is not a plain file";
        return {};
    }
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) {
        why = std::string("is a link that cannot be followed (") + std::strerror(errno) + ")";
        return {};
    }
    exists = true;
    return resolved;
}

std::string Failure(const char* step, int error) {
    if (error == EFBIG) return "cannot be written: it would pass the file size limit";
    if (error == ENOSPC || error == EDQUOT) return "cannot be written: the disk is full";
    return std::string("cannot be written (") + step + ": " + std::strerror(error) + ")";
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) {
    detail::Kernel().writeFaultHook = hook;
}

void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        struct sigaction current {};
        // A handler the embedding program set on purpose is left alone.
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            ::signal(SIGXFSZ, SIG_IGN);
        }
        return true;
    }();
    (void)ignored;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view content, std::string* why,
                           Durability durability) {
    PendingReplacement replacement;
    return replacement.Write(path, content, why, durability) && replacement.Commit(why);
}

PendingReplacement::~PendingReplacement() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool PendingReplacement::Write(const std::string& path, std::string_view content, std::string* why,
                               Durability durability) {
    IgnoreFileSizeSignal();
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    struct stat old {};
    bool exists = false;
    std::string refused;
    const std::string target = WriteTarget(path, old, exists, refused);
    if (target.empty()) return fail(refused);

    std::string folder = FolderOf(target);
    std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    SweepAbandonedTemporaries(folder, base);
    std::string temp;
    FileDescriptor fd;
    int error = 0;
    if (Fails(WriteStep::Open, 0)) {
        error = errno;
    } else {
        const std::string stem = folder + "/." + base + ".tmp" + std::to_string(::getpid()) + ".";
        for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
            temp = stem;
            temp += std::to_string(attempt);
            // A new file gets the usual mode less the umask; an old one's mode is copied below.
            fd.reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            error = errno;
            if (!fd && errno != EEXIST) break;
        }
    }
    if (!fd) return fail(Failure("a temporary file", error));

    const char* step = nullptr;
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0) step = "permissions";
    if (!step && !WriteAll(fd, content)) step = "writing";
    const bool sync = exists || durability == Durability::Synced;
    if (!step && sync && (Fails(WriteStep::Sync, content.size()) || ::fsync(fd.get()) != 0)) step = "sync";
    if (step) error = errno;
    if (!fd.close() && !step) {
        step = "closing";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        return fail(Failure(step, error));
    }
    temp_ = temp;
    target_ = target;
    folder_ = folder;
    size_ = content.size();
    sync_ = sync;
    return true;
}

bool PendingReplacement::Commit(std::string* why) {
    if (temp_.empty()) {
        if (why) *why = "cannot be written (nothing was written to put in place)";
        return false;
    }
    if (Fails(WriteStep::Rename, size_) || ::rename(temp_.c_str(), target_.c_str()) != 0) {
        int error = errno;
        ::unlink(temp_.c_str());
        temp_.clear();
        if (why) *why = Failure("rename", error);
        return false;
    }
    temp_.clear();
    // The rename itself reaches the disk only with the folder synced; the new
    // file is in place either way, so a failure here is not reported.
    if (!sync_) return true;
    if (const FileDescriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir)
        ::fsync(dir.get());
    return true;
}

}  // namespace kernel
