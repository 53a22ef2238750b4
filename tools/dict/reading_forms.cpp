// The popup's view of a line: the program's parser and kana conversions,
// with the reading completed the way the popup's sizing completes it.
#include "reading_forms.h"

#include <cstring>

#include "kana/kana_romaji.h"
#include "kana/kana_script.h"

namespace dicttool {

namespace {

unsigned char Row(const char* text) {
    return static_cast<unsigned char>(text[0]) & 0x7F;
}

}  // namespace

bool ParseAsPopup(const std::string& line, EntryRecord* record) {
    ParseEntryLine(line.c_str(), record);
    if (record->reading[0] == 0 && Row(record->headword) == 0x25) {
        char work[160];
        std::strncpy(work, record->headword, sizeof(work) - 1);
        work[sizeof(work) - 1] = 0;
        const char* hiragana = KatakanaToHiragana(work);
        if (hiragana != nullptr) CopyWholeCharacters(record->reading, sizeof record->reading, hiragana);
    }
    if (record->reading[0] == 0 && Row(record->headword) == 0x24)
        CopyWholeCharacters(record->reading, sizeof record->reading, record->headword);
    return record->reading[0] != 0;
}

ReadingForms MakeReadingForms(const char* reading) {
    ReadingForms forms;
    forms.stored = reading;
    forms.katakana = HiraganaToKatakana(reading);
    forms.romaji = KanaToRomaji(reading);
    return forms;
}

std::string HiraganaReading(const std::string& reading) {
    bool katakana = false;
    for (std::size_t i = 0; i < reading.size(); i++) {
        unsigned char b = static_cast<unsigned char>(reading[i]);
        if (b < 0x80) continue;
        if (b == 0xA5) {
            unsigned char cell = i + 1 < reading.size() ? static_cast<unsigned char>(reading[i + 1]) : 0;
            // ヴ, ヵ and ヶ have no hiragana to become.
            if (cell >= 0xF4) return reading;
            katakana = true;
        }
        i++;
    }
    if (!katakana) return reading;
    const char* hiragana = KatakanaToHiragana(reading.c_str());
    return hiragana != nullptr ? std::string(hiragana) : reading;
}

}  // namespace dicttool
