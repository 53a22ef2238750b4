// The popup's view of a line: the program's parser and kana conversions,
// with the reading completed the way the popup's sizing completes it.
#include "reading_forms.h"

#include "dictionary/entry_reading.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"

namespace dicttool {

bool ParseAsPopup(const std::string& line, EntryRecord* record) {
    ParseEntryLine(line.c_str(), record);
    return CompleteEntryReading(record) != 0;
}

ReadingForms MakeReadingForms(const char* reading) {
    ReadingForms forms;
    const char* hiragana = KatakanaToHiragana(reading);
    forms.hiragana = hiragana != nullptr ? hiragana : reading;
    forms.katakana = HiraganaToKatakana(reading);
    forms.romaji = KanaToRomaji(reading);
    return forms;
}

std::string HiraganaReading(const std::string& reading) {
    return KatakanaToHiraganaAsWritten(reading.c_str());
}

}  // namespace dicttool
