// The file of the words shown last, as a start reads it: whatever its bytes,
// the list stays within its twenty entries and their fields, and a text
// taken as a list is exactly the text that list is written as (so nothing
// but what the program wrote is ever taken).
#include <cstring>

#include "fuzz_input.h"
#include "recent_words/recent_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(kRecentFileLimit)) return 0;  // the reader stops there
    std::vector<char> text = fuzz::AsText(data, size);
    static RecentWords list;
    const int taken = ParseRecentWords(text.data(), static_cast<int>(size), &list);
    FUZZ_CHECK(list.count >= 0 && list.count <= kRecentWordCount);
    if (!taken) {
        FUZZ_CHECK(list.count == 0);
        return 0;
    }
    for (int i = 0; i < list.count; ++i) {
        const EntryRecord& e = list.entries[i];
        FUZZ_CHECK(fuzz::Terminated(e.headword, kHeadwordSize));
        FUZZ_CHECK(fuzz::Terminated(e.reading, kReadingSize));
        FUZZ_CHECK(e.glossCount >= 0 && e.glossCount <= kMaxGlosses);
        for (int g = 0; g < e.glossCount; ++g) FUZZ_CHECK(fuzz::Terminated(e.glosses[g], kGlossSize));
    }
    static char again[kRecentFileLimit];
    const int length = FormatRecentWords(&list, again, sizeof again);
    FUZZ_CHECK(length == static_cast<int>(size));
    FUZZ_CHECK(std::memcmp(again, text.data(), size) == 0);
    return 0;
}
