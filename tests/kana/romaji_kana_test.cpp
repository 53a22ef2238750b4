// Romaji to kana in 7-bit JIS, the full-width symbol table, and the shape of
// the romaji table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kana/euc_text.h"
#include "kana/romaji_kana.h"

namespace {

TEST(RomajiToKana, ConvertsRomaji) {
    const struct {
        const char* romaji;
        const char* kana;  // UTF-8, compared as 7-bit JIS
    } cases[] = {
        {"a", "あ"},
        {"n", "ん"},
        {".", "。"},  // through the symbol table
        {",", "、"},  // through the romaji table, which comes first
        {"-", "ー"},
        {"1", "１"},
        {"shinbun", "しんぶん"},
        {"kon'nichiwa", "こんにちわ"},
        {"ssha", "っしゃ"},
        {"kitte", "きって"},
        {"kocchi", "こっち"},
        {"matcha", "まっちゃ"},
        {"kinyou", "きにょう"},
        {"dzi", "ぢ"},
        {"vu", "ヴ"},
        {"xka", "ヵ"},
        {"t-", "っ"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // RomajiToKana appends, so the buffer must hold a terminated string before the call; here
        // it starts empty.
        char kana[32] = "";
        EXPECT_EQ(RomajiToKana(c.romaji, kana, sizeof kana), 1) << c.romaji;
        EXPECT_EQ(std::string(kana), Jis(c.kana)) << c.romaji;
    }
}

TEST(RomajiToKana, FailsKeepingWhatWasConverted) {
    const struct {
        const char* romaji;
        const char* kana;
    } cases[] = {
        {"q", ""}, {"^", ""}, {" ", ""}, {"ka ka", "か"}, {"kaq", "か"}, {"ka.", "か"}, {"A", ""},
    };
    for (const auto& c : cases) {
        char kana[32] = "";
        // A full stop converts when it is the whole input, but after other romaji it ends the
        // conversion: "ka." leaves か and returns 0.
        EXPECT_EQ(RomajiToKana(c.romaji, kana, sizeof kana), 0) << c.romaji;
        EXPECT_EQ(std::string(kana), Jis(c.kana)) << c.romaji;
    }
}

TEST(RomajiToKana, AppendsToTheOutputWithinItsSize) {
    char kana[8] = "\x24\x22";  // あ
    // The two bytes already there, two more for か and the terminator take 5 of the 8.
    EXPECT_EQ(RomajiToKana("ka", kana, sizeof kana), 1);
    EXPECT_EQ(std::string(kana), Jis("あか"));
    // A lone symbol replaces what was there.
    EXPECT_EQ(RomajiToKana(".", kana, sizeof kana), 1);
    EXPECT_EQ(std::string(kana), Jis("。"));

    char small[6] = "";
    // Two kana and the terminator take 5 of the 6 bytes. A third kana would need 7, so it is left
    // out whole and the call reports failure.
    EXPECT_EQ(RomajiToKana("kakaka", small, sizeof small), 0);
    EXPECT_EQ(std::string(small), Jis("かか"));
    char unterminated[2] = {'x', 'y'};
    // Neither byte is a terminator, so there is no end within the given size to append at.
    EXPECT_EQ(RomajiToKana("a", unterminated, sizeof unterminated), 0);
}

TEST(AsciiToJisSymbol, GivesFullWidthSymbols) {
    const struct {
        char ascii;
        const char* jis;
    } cases[] = {
        {'!', "\x21\x2A"}, {'"', "\x21\x48"}, {'\'', "\x21\x57"}, {',', "\x21\x24"}, {'-', "\x21\x5D"},
        {'.', "\x21\x23"}, {'0', "\x23\x30"}, {'9', "\x23\x39"},  {'@', "\x21\x77"}, {'[', "\x21\x4E"},
        {'`', "\x21\x56"}, {'~', "\x21\x41"}, {'^', ""},          {'a', ""},         {'A', ""},
        {' ', ""},         {'\0', ""},        {'\x7F', ""},       {'\xA4', ""},
    };
    // Characters without a symbol give an empty string, which EXPECT_STREQ tells apart from null.
    // The code is printed as a number because some of the cases are not printable.
    for (const auto& c : cases) EXPECT_STREQ(AsciiToJisSymbol(c.ascii), c.jis) << int(c.ascii);
}

TEST(RomajiKanaTable, UniqueKeysAndTheEndRow) {
    std::set<std::string> keys;
    int byLength[4] = {};
    for (int i = 0; i < kRomajiKanaRowCount; i++) {
        const RomajiKanaRow& row = RomajiKanaTable[i];
        size_t length = std::strlen(row.key);
        // Asserted rather than expected, because the length indexes byLength, whose last index is
        // 3.
        ASSERT_TRUE(length >= 1 && length <= 3) << i;
        byLength[length]++;
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(std::strlen(row.kana) == 2 || std::strlen(row.kana) == 4) << row.key;
    }
    EXPECT_STREQ(RomajiKanaTable[kRomajiKanaRowCount].key, "");
    // The three counts add up to 216 rows, so adding or removing a row means changing one of them.
    EXPECT_EQ(byLength[1], 14);
    EXPECT_EQ(byLength[2], 93);
    EXPECT_EQ(byLength[3], 109);
}

}  // namespace
