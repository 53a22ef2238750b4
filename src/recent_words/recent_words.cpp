// The list in memory: remembering an entry, and its lines in the file's
// form, written and read back.
#include "recent_words/recent_words.h"

#include <cstring>

#include "platform/kernel/clock.h"

// Newest first: entries[0] is the word shown last, and only the first `count` entries mean
// anything.
RecentWords recentWords;
WORD recentWordsKept = 1;
WORD recentWordsChanged = 0;
// Set with recentWordsChanged and read only while that is set; each remembered word restarts the
// settling time that WriteSettledRecentWords waits for.
DWORD recentWordsChangedAt = 0;

namespace {

// The longest line the list's entries make: every field full.
constexpr int kLineSize = kHeadwordSize + kReadingSize + kMaxGlosses * kGlossSize + 8;

// Cuts what does not fit without saying so, but then leaves *length at size - 1, by which
// FormatEntryLine knows a full buffer. With size 10 and 7 bytes used, a text of 5 adds 2 and the
// length becomes 9.
void AppendText(char* buffer, int size, int* length, const char* text) {
    int n = static_cast<int>(std::strlen(text));
    if (*length + n > size - 1) n = size - 1 - *length;
    if (n <= 0) return;
    std::memcpy(buffer + *length, text, static_cast<std::size_t>(n));
    *length += n;
    buffer[*length] = '\0';
}

bool SameEntry(const EntryRecord& a, const EntryRecord& b) {
    if (std::strcmp(a.headword, b.headword) != 0 || std::strcmp(a.reading, b.reading) != 0 ||
        a.glossCount != b.glossCount)
        return false;
    for (int i = 0; i < a.glossCount && i < kMaxGlosses; ++i)
        if (std::strcmp(a.glosses[i], b.glosses[i]) != 0) return false;
    return true;
}

// Leaves the senses out, unlike SameEntry, so a word shown again with other senses replaces its
// old entry instead of standing beside it.
bool SameWord(const EntryRecord& a, const EntryRecord& b) {
    return std::strcmp(a.headword, b.headword) == 0 && std::strcmp(a.reading, b.reading) == 0;
}

}  // namespace

// Gives "headword [reading] /sense/sense/", without the brackets when there is no reading. The
// line is parsed back and compared, and an entry that does not survive this gives 0 and an empty
// buffer.
int FormatEntryLine(const EntryRecord* entry, char* buffer, int size) {
    if (size <= 0) return 0;
    buffer[0] = '\0';
    int length = 0;
    AppendText(buffer, size, &length, entry->headword);
    if (entry->reading[0] != '\0') {
        AppendText(buffer, size, &length, " [");
        AppendText(buffer, size, &length, entry->reading);
        AppendText(buffer, size, &length, "]");
    }
    AppendText(buffer, size, &length, " /");
    for (int i = 0; i < entry->glossCount && i < kMaxGlosses; ++i) {
        AppendText(buffer, size, &length, entry->glosses[i]);
        AppendText(buffer, size, &length, "/");
    }
    // The line must hold no line end of its own and give the entry back.
    EntryRecord again;
    ParseEntryLine(buffer, &again);
    // A length of size - 1 may be an exact fit or a cut line; the two look alike here, so both are
    // refused.
    if (length >= size - 1 || std::memchr(buffer, '\n', static_cast<std::size_t>(length)) ||
        entry->headword[0] == '\0' || !SameEntry(*entry, again)) {
        buffer[0] = '\0';
        return 0;
    }
    return length;
}

// `entry` must not point into recentWords, whose entries move before it is copied. One that cannot
// be written as a line is turned away at once, since a single such entry would make
// FormatRecentWords fail for the whole list.
int RememberEntry(const EntryRecord* entry) {
    char line[kLineSize];
    if (!FormatEntryLine(entry, line, sizeof line)) return 0;
    RecentWords& list = recentWords;
    int at = 0;
    while (at < list.count && !SameWord(list.entries[at], *entry)) ++at;
    // With A, B, C in the list, showing C again finds it at 2, moves A and B down and gives C, A,
    // B. A new D stops at 3, the count grows to 4 and all three move; in a full list the count
    // stays and the last entry is overwritten.
    if (at == list.count && list.count < kRecentWordCount) ++list.count;
    if (at >= list.count) at = list.count - 1;  // the oldest drops off
    // The ranges overlap, which memmove allows and memcpy does not.
    std::memmove(&list.entries[1], &list.entries[0], sizeof(EntryRecord) * static_cast<std::size_t>(at));
    list.entries[0] = *entry;
    recentWordsChanged = 1;
    recentWordsChangedAt = GetCurrentTime();
    return 1;
}

int FormatRecentWords(const RecentWords* list, char* buffer, int size) {
    int length = static_cast<int>(std::strlen(kRecentFileHeader)) + 1;
    if (length >= size) return -1;
    std::memcpy(buffer, kRecentFileHeader, static_cast<std::size_t>(length - 1));
    buffer[length - 1] = '\n';
    for (int i = 0; i < list->count && i < kRecentWordCount; ++i) {
        char line[kLineSize];
        int n = FormatEntryLine(&list->entries[i], line, sizeof line);
        // The extra 1 is the line end, and >= keeps a byte for the final terminator. One failing
        // entry gives up the whole text, so no shortened list is passed off as complete.
        if (n == 0 || length + n + 1 >= size) return -1;
        std::memcpy(buffer + length, line, static_cast<std::size_t>(n));
        length += n;
        buffer[length++] = '\n';
    }
    buffer[length] = '\0';
    return length;
}

// All or nothing: any line that fails empties the list and gives 0, while the header alone is a
// valid empty list. The text needs no terminator, as every search is bounded by `length`.
int ParseRecentWords(const char* text, int length, RecentWords* list) {
    list->count = 0;
    const int header = static_cast<int>(std::strlen(kRecentFileHeader));
    if (length < header + 1 || std::memcmp(text, kRecentFileHeader, static_cast<std::size_t>(header)) != 0 ||
        text[header] != '\n')
        return 0;
    int at = header + 1;
    while (at < length) {
        const void* end = std::memchr(text + at, '\n', static_cast<std::size_t>(length - at));
        int n = end ? static_cast<int>(static_cast<const char*>(end) - (text + at)) : -1;
        // A last line without its line end has n = -1 and is refused like an empty one, so a file
        // cut off in mid-line does not pass. The limit on n also keeps the copy below within
        // `line`.
        if (n <= 0 || n >= kLineSize || list->count == kRecentWordCount ||
            std::memchr(text + at, '\0', static_cast<std::size_t>(n))) {
            list->count = 0;
            return 0;
        }
        char line[kLineSize];
        std::memcpy(line, text + at, static_cast<std::size_t>(n));
        line[n] = '\0';
        EntryRecord& entry = list->entries[list->count];
        ParseEntryLine(line, &entry);
        // Only the line this program writes for the entry is one of its own.
        char again[kLineSize];
        if (FormatEntryLine(&entry, again, sizeof again) != n ||
            std::memcmp(again, line, static_cast<std::size_t>(n)) != 0) {
            list->count = 0;
            return 0;
        }
        // Counted only once the line has passed; until then the entry is scratch space beyond the
        // list's end.
        ++list->count;
        at += n + 1;
    }
    return 1;
}
