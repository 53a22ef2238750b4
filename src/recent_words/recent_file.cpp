// The list's file: found in the state folder, read at start as outside
// input, and replaced whole when the list changed. A file that is not one
// this program wrote is reported once and never written over.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/regular_file.h"
#include "platform/kernel/state_folder.h"
#include "recent_words/recent_words.h"

namespace {

// The file's path while it may be written; empty once it must be left alone
// (or the list is not kept at all).
std::string recentPath;

void Tell(const std::string& what) {
    std::fprintf(stderr, "sunaro: %s; the words shown are not kept this time\n", what.c_str());
}

// The file's bytes, at most kRecentFileLimit + 1 of them, so a bigger file
// shows as one.
bool ReadAtMost(const std::string& path, std::string& text) {
    kernel::FileDescriptor fd = kernel::OpenRegularFile(path.c_str(), O_RDONLY | O_NOFOLLOW);
    if (!fd) return false;
    text.resize(kRecentFileLimit + 1);
    std::size_t got = 0;
    while (got < text.size()) {
        ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return true;
}

// What stands at the path, when it is something the list must not replace.
std::string Obstacle(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return path + " cannot be looked at (" + std::strerror(errno) + ")";
    }
    if (!S_ISREG(st.st_mode)) return path + " is not a plain file and is left as it is";
    return {};
}

}  // namespace

void ReadRecentWords(void) {
    recentWords.count = 0;
    recentWordsChanged = 0;
    recentPath.clear();
    if (!recentWordsKept) return;
    std::string why;
    const std::string folder = kernel::StateFolder(&why);
    if (folder.empty()) return Tell(why);
    const std::string path = folder + "/" + kRecentFileName;
    if (std::string obstacle = Obstacle(path); !obstacle.empty()) return Tell(obstacle);
    std::string text;
    if (!ReadAtMost(path, text)) {
        if (errno != ENOENT) return Tell(path + " cannot be read (" + std::strerror(errno) + ")");
        recentPath = path;  // none yet
        return;
    }
    if (text.size() > static_cast<std::size_t>(kRecentFileLimit))
        return Tell(path + " is larger than any list of words Sunaro writes and is left as it is");
    if (!ParseRecentWords(text.data(), static_cast<int>(text.size()), &recentWords))
        return Tell(path + " is not a list of words Sunaro wrote and is left as it is");
    recentPath = path;
}

int WriteRecentWords(void) {
    if (!recentWordsChanged || recentPath.empty()) return !recentWordsChanged && !recentPath.empty();
    recentWordsChanged = 0;
    // Something put there since the start is no more written over than what
    // was there then.
    if (std::string obstacle = Obstacle(recentPath); !obstacle.empty()) {
        recentPath.clear();
        Tell(obstacle);
        return 0;
    }
    static char text[kRecentFileLimit];
    const int length = FormatRecentWords(&recentWords, text, sizeof text);
    std::string why;
    if (length >= 0 && kernel::ReplaceFileAtomically(
                           recentPath, std::string_view(text, static_cast<std::size_t>(length)), &why))
        return 1;
    // Tried again with the next word shown, but told once.
    static bool told = false;
    if (!told)
        std::fprintf(stderr, "sunaro: the words shown last cannot be kept: %s %s\n", recentPath.c_str(),
                     length < 0 ? "would be too long" : why.c_str());
    told = true;
    return 0;
}

int WriteSettledRecentWords(void) {
    if (recentWordsChanged && GetCurrentTime() - recentWordsChangedAt < kRecentSettleTime) return 0;
    return WriteRecentWords();
}
