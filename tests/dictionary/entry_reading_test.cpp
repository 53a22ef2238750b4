// The reading an entry is shown with: taken from a kana headword when the
// line has none, and a katakana reading spelled in hiragana as written.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/entry_reading.h"
#include "dictionary/entry_record.h"
#include "kana/euc_text.h"

namespace {

TEST(CompleteEntryReading, TakesAndSpellsTheReading) {
    const struct {
        const char* line;     // UTF-8
        const char* reading;  // UTF-8; nullptr: none to show
    } cases[] = {
        {"日本 [にほん] /Japan/", "にほん"},
        {"コーヒー /coffee/", "こーひー"},  // ー kept: its katakana form is the word as written
        {"ヴァイオリン /violin/", "ヴぁいおりん"},
        {"珈琲 [コーヒー] /coffee/", "こーひー"},
        {"はい /yes/", "はい"},
        {"ひらカナ /mixed/", "ひらかな"},
        {"カ日 /not kana/", "カ日"},  // no kana text: kept as it is
        {"日本 /Japan/", nullptr},
        {"日本 [] /Japan/", nullptr},
    };
    for (const auto& c : cases) {
        EntryRecord record;
        ParseEntryLine(Euc(c.line).c_str(), &record);
        EXPECT_EQ(CompleteEntryReading(&record), c.reading != nullptr) << c.line;
        EXPECT_EQ(std::string(record.reading), c.reading ? Euc(c.reading) : "") << c.line;
    }
}

TEST(CompleteEntryReading, LongHeadwordsAndAsciiLeadsKeepThePopupsRules) {
    EntryRecord record;
    // A katakana headword longer than the reading field: cut at a whole character.
    ParseEntryLine(Euc(Repeat("カ", 40) + " /long/").c_str(), &record);
    CompleteEntryReading(&record);
    EXPECT_EQ(std::string(record.reading), Euc(Repeat("か", 29)));
    // '$' and '%' have the rows of hiragana and katakana: the reading is the headword.
    ParseEntryLine("$abc /dollar/", &record);
    EXPECT_EQ(CompleteEntryReading(&record), 1);
    EXPECT_STREQ(record.reading, "$abc");
    ParseEntryLine("%abc /percent/", &record);
    EXPECT_EQ(CompleteEntryReading(&record), 1);
    EXPECT_STREQ(record.reading, "%abc");
}

}  // namespace
