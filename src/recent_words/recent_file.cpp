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

// Whether the file may be written: only once a start has found in its place
// nothing, or a list of its own; never again in a run once something else
// stood there, or the list is not kept at all.
bool mayWrite = false;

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

// Told once, and the file left as it is for the rest of the run.
void LeaveAlone(const std::string& what) {
    mayWrite = false;
    Tell(what);
}

}  // namespace

void ReadRecentWords(void) {
    recentWords.count = 0;
    recentWordsChanged = 0;
    mayWrite = false;
    if (!recentWordsKept) return;
    // Reading makes no folder: where there is none yet there is no list.
    const std::string folder = kernel::ExistingStateFolder();
    mayWrite = true;
    if (folder.empty()) return;
    const std::string path = folder + "/" + kRecentFileName;
    if (std::string obstacle = Obstacle(path); !obstacle.empty()) return LeaveAlone(obstacle);
    std::string text;
    if (!ReadAtMost(path, text)) {
        if (errno != ENOENT) LeaveAlone(path + " cannot be read (" + std::strerror(errno) + ")");
        return;
    }
    if (text.size() > static_cast<std::size_t>(kRecentFileLimit))
        return LeaveAlone(path + " is larger than any list of words Sunaro writes and is left as it is");
    if (!ParseRecentWords(text.data(), static_cast<int>(text.size()), &recentWords))
        return LeaveAlone(path + " is not a list of words Sunaro wrote and is left as it is");
}

int WriteRecentWords(void) {
    if (!mayWrite) return 0;
    if (!recentWordsChanged) return 1;
    recentWordsChanged = 0;
    std::string why;
    const std::string folder = kernel::StateFolder(&why);
    if (folder.empty()) {
        LeaveAlone(why);
        return 0;
    }
    const std::string path = folder + "/" + kRecentFileName;
    // Something put there since the start is no more written over than what
    // was there then.
    if (std::string obstacle = Obstacle(path); !obstacle.empty()) {
        LeaveAlone(obstacle);
        return 0;
    }
    static char text[kRecentFileLimit];
    const int length = FormatRecentWords(&recentWords, text, sizeof text);
    if (length >= 0 &&
        kernel::ReplaceFileAtomically(path, std::string_view(text, static_cast<std::size_t>(length)), &why))
        return 1;
    // Tried again with the next word shown, but told once.
    static bool told = false;
    if (!told)
        std::fprintf(stderr, "sunaro: the words shown last cannot be kept: %s %s\n", path.c_str(),
                     length < 0 ? "would be too long" : why.c_str());
    told = true;
    return 0;
}

int WriteSettledRecentWords(void) {
    if (recentWordsChanged && GetCurrentTime() - recentWordsChangedAt < kRecentSettleTime) return 0;
    return WriteRecentWords();
}
