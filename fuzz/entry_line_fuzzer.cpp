// A dictionary line through the entry parser, then the popup's completion
// of a missing reading: a katakana headword's reading is its hiragana, a
// hiragana headword is its own reading.
#include <cstring>

#include "dictionary/entry_record.h"
#include "fuzz_input.h"
#include "kana/kana_script.h"

namespace {

int LeadRow(const char* text) {
    return static_cast<unsigned char>(text[0]) & 0x7F;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text = fuzz::AsText(data, size);
    static EntryRecord record;
    FUZZ_CHECK(ParseEntryLine(text.data(), &record) == 1);

    FUZZ_CHECK(fuzz::Terminated(record.headword, kHeadwordSize));
    FUZZ_CHECK(fuzz::Terminated(record.reading, kReadingSize));
    FUZZ_CHECK(record.glossCount >= 0 && record.glossCount <= kMaxGlosses);
    for (int g = 0; g < record.glossCount; ++g) FUZZ_CHECK(fuzz::Terminated(record.glosses[g], kGlossSize));

    if (LeadRow(record.headword) == 0x25 && record.reading[0] == '\0') {
        char work[160];
        CopyWholeCharacters(work, sizeof work, record.headword);
        const char* hiragana = KatakanaToHiragana(work);
        if (hiragana) {
            FUZZ_CHECK(hiragana == work || std::strlen(hiragana) < 120);
            CopyWholeCharacters(record.reading, kReadingSize, hiragana);
        }
    }
    if (LeadRow(record.headword) == 0x24 && record.reading[0] == '\0')
        CopyWholeCharacters(record.reading, kReadingSize, record.headword);
    FUZZ_CHECK(fuzz::Terminated(record.reading, kReadingSize));
    return 0;
}
