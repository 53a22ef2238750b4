// Completing an entry's reading from its headword, and spelling a katakana
// reading in hiragana.
#include "dictionary/entry_reading.h"

#include "kana/kana_romaji.h"
#include "kana/kana_script.h"

namespace {

int LeadRow(const char* text) {
    return static_cast<unsigned char>(text[0]) & 0x7F;
}

}  // namespace

int CompleteEntryReading(EntryRecord* record) {
    int row = LeadRow(record->headword);
    if (record->reading[0] == '\0' && (row == 0x24 || row == 0x25))
        CopyWholeCharacters(record->reading, kReadingSize, record->headword);
    // Only a reading that is more than hiragana is spelled again, so one the
    // conversions already take is kept byte for byte.
    if (!IsHiraganaText(record->reading)) {
        const char* spelled = KatakanaToHiraganaAsWritten(record->reading);
        if (spelled != record->reading) CopyWholeCharacters(record->reading, kReadingSize, spelled);
    }
    return record->reading[0] != '\0';
}
