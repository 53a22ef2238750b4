// A dictionary line as the popup sees it, through the program's own parser
// and kana conversions: the record after `ParseEntryLine`, its reading made
// from a kana headword as the popup's sizing does, and the reading's forms.
#pragma once

#include <string>

#include "dictionary/entry_record.h"

namespace dicttool {

// Parses `line` into `record` and completes its reading as the popup does.
// False when the popup would show nothing: still no reading.
bool ParseAsPopup(const std::string& line, EntryRecord* record);

struct ReadingForms {
    std::string hiragana;  // the Kanji and Hiragana forms: ー spelled as its vowel
    std::string katakana;  // HiraganaToKatakana; unchanged when not all hiragana
    std::string romaji;    // KanaToRomaji; unchanged when not all hiragana
};

ReadingForms MakeReadingForms(const char* reading);

// `reading` with its katakana spelled in hiragana as written (ー kept), the
// way the popup spells it; unchanged when it is not kana.
std::string HiraganaReading(const std::string& reading);

}  // namespace dicttool
