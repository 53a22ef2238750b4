// A dictionary line through the entry parser, then the popup's completion
// of its reading: taken from a kana headword when missing, and a katakana
// reading spelled in hiragana. The record stays within its fields.
#include <cstring>

#include "dictionary/entry_reading.h"
#include "dictionary/entry_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text = fuzz::AsText(data, size);
    static EntryRecord record;
    FUZZ_CHECK(ParseEntryLine(text.data(), &record) == 1);

    FUZZ_CHECK(fuzz::Terminated(record.headword, kHeadwordSize));
    FUZZ_CHECK(fuzz::Terminated(record.reading, kReadingSize));
    FUZZ_CHECK(record.glossCount >= 0 && record.glossCount <= kMaxGlosses);
    for (int g = 0; g < record.glossCount; ++g) FUZZ_CHECK(fuzz::Terminated(record.glosses[g], kGlossSize));

    int shows = CompleteEntryReading(&record);
    FUZZ_CHECK(fuzz::Terminated(record.reading, kReadingSize));
    FUZZ_CHECK(shows == (record.reading[0] != '\0'));
    return 0;
}
