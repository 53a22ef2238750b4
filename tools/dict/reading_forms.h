// A dictionary line as the popup sees it, through the program's own parser
// and kana conversions: the record after `ParseEntryLine`, its reading made
// from a kana headword as the popup's sizing does, and the reading's forms.
#pragma once

#include <string>

#include "dictionary/entry_record.h"

namespace dicttool {

// Parses `line` into `record` and completes an empty reading from a kana
// headword. False when the popup would show nothing: still no reading.
bool ParseAsPopup(const std::string& line, EntryRecord* record);

struct ReadingForms {
    std::string stored;    // the Kanji and Hiragana forms: the reading as stored
    std::string katakana;  // HiraganaToKatakana; unchanged when not all hiragana
    std::string romaji;    // KanaToRomaji; unchanged when not all hiragana
};

ReadingForms MakeReadingForms(const char* reading);

// `reading` with its katakana turned into hiragana, so that every reading
// form works for it; unchanged when it is not kana or has no hiragana form.
std::string HiraganaReading(const std::string& reading);

}  // namespace dicttool
