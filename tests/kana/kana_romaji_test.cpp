// Kana to romaji: the joining rules, symbols and full-width letters, the
// texts returned unchanged, the 118-byte cut and the full result buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kana/euc_text.h"
#include "kana/kana_romaji.h"

namespace {

struct RomajiCase {
    const char* kana;  // UTF-8, made EUC-JP for the call
    const char* romaji;
};

TEST(KanaToRomaji, ConvertsReadings) {
    const RomajiCase cases[] = {
        {"", ""},
        // the particle marker: 'w' and the kana after it read "wa"
        {"こんにちwは", "konnichiwa"},
        {"わたしwは", "watashiwa"},
        // small tsu doubles the next consonant, c written as t
        {"きって", "kitte"},
        {"がっこう", "gakkou"},
        {"ちょっと", "chotto"},
        {"まっちゃ", "matcha"},
        {"っつ", "ttsu"},
        {"っぱ", "ppa"},
        {"っ。か", ".kka"},
        {"きっ", "ki"},
        // small ya, yu, yo merge with the syllable before them
        {"しゃしん", "shashin"},
        {"じゅう", "juu"},
        {"きょう", "kyou"},
        {"ひゃく", "hyaku"},
        {"っしゃ", "ssha"},
        {"ゃ", "a"},
        {"を", "o"},
        {"はなぢ", "hanadzi"},
        {"つづく", "tsudzuku"},
        {"ゎゐゑ", "waie"},  // alone, and the old wi and we, as Hepburn reads them
        // symbols, spaces and full-width letters
        {"。", "."},
        {"、", ","},
        {"\u3000", "  "},
        {"あ い", "a i"},
        {"ＡＢ１", "AB1"},
    };
    for (const RomajiCase& c : cases) {
        std::string kana = Euc(c.kana);
        EXPECT_STREQ(KanaToRomaji(kana.c_str()), c.romaji) << c.kana;
    }
}

// A marker right after a small tsu has no consonant to double: a second small
// tsu keeps the doubling for the next syllable, a small ya, yu or yo merges
// with what is written. No marker character ever reaches the romaji.
TEST(KanaToRomaji, MarkerAfterSmallTsu) {
    const RomajiCase cases[] = {
        {"っっか", "kka"}, {"あっっ", "a"},   {"きっゃ", "kya"}, {"しっゅ", "shu"},
        {"っゃ", "a"},     {"っょと", "oto"}, {"じっょ", "jo"},  {"っっゃか", "aka"},
    };
    for (const RomajiCase& c : cases) {
        std::string kana = Euc(c.kana);
        EXPECT_STREQ(KanaToRomaji(kana.c_str()), c.romaji) << c.kana;
    }
}

// A small vowel after a syllable makes the extended syllable modified Hepburn
// writes for loanwords; after anything else it keeps its plain sound, so a
// repeated vowel reads long. The readings are as a katakana word gives them:
// hiragana, with ヴ and ー kept.
TEST(KanaToRomaji, ExtendedSyllables) {
    const RomajiCase cases[] = {
        {"ふぁいる", "fairu"},
        {"てぃー", "tii"},
        {"しぇあ", "shea"},
        {"ちぇっく", "chekku"},
        {"でぃすく", "disuku"},
        {"ヴぁいおりん", "vaiorin"},
        {"ふぃ ふぇ ふぉ", "fi fe fo"},
        {"とぅ どぅ", "tu du"},
        {"じぇ うぃ うぇ うぉ", "je wi we wo"},
        {"いぇ", "ye"},
        {"つぁ つぃ つぇ つぉ", "tsa tsi tse tso"},
        {"くぁ ぐぁ", "kwa gwa"},
        {"ヴ ヴぃ ヴぇ ヴぉ", "vu vi ve vo"},
        {"しーくゎーさー", "shiikwaasaa"},
        {"すぃーと", "siito"},
        {"きぇ", "kye"},
        // a doubled consonant stays in front of the extended syllable
        {"っふぁ", "ffa"},
        {"っちぇ", "tche"},
        // a repeated vowel, or a small vowel after no syllable, reads plain
        {"かてごりぃ", "kategorii"},
        {"きぃきぃ", "kiikii"},
        {"ばっちぃ", "batchii"},
        {"ふぅ", "fuu"},
        {"ぁ", "a"},
        {"ふ ぁ", "fu a"},
        {"きゃぁ", "kyaa"},
        {"ふぁぁ", "faa"},
        {"っぁ", "aa"},
    };
    for (const RomajiCase& c : cases) {
        std::string kana = Euc(c.kana);
        EXPECT_STREQ(KanaToRomaji(kana.c_str()), c.romaji) << c.kana;
    }
}

// ん before a vowel or y is "n'", so that 禁煙 kin'en and 記念 kinen differ;
// a long-vowel mark repeats the vowel in front of it.
TEST(KanaToRomaji, SyllabicNAndLongVowels) {
    const RomajiCase cases[] = {
        {"きんえん", "kin'en"},
        {"きねん", "kinen"},
        {"てんいん", "ten'in"},
        {"こんやく", "kon'yaku"},
        {"しんぶん", "shinbun"},
        {"こんにちwは", "konnichiwa"},
        {"きんいぇ", "kin'ye"},
        {"ほん あ", "hon a"},
        {"こーひー", "koohii"},
        {"らーめん", "raamen"},
        {"きゃー", "kyaa"},
        {"ヴー", "vuu"},
        {"wはー", "waa"},
        {"あーー", "aaa"},
        {"ー", ""},
        {"んー", "n"},
        {"っー", ""},
        {"あ ー", "a "},
        {"ＡＢー", "AB"},
    };
    for (const RomajiCase& c : cases) {
        std::string kana = Euc(c.kana);
        EXPECT_STREQ(KanaToRomaji(kana.c_str()), c.romaji) << c.kana;
    }
}

// The particles marked in a reading, and the dot between loanwords: each
// mend reaches only the readings that hold its own marking, so a へ of a
// word, an 'e' that marks nothing and a ・ that joins no two words of kana
// convert as they always did.
TEST(KanaToRomaji, ParticlesAndWordBreaks) {
    const RomajiCase cases[] = {
        // 'e' in front of the particle へ reads "e"
        {"どこeへ", "dokoe"},
        {"eへ", "e"},
        {"eへー", "ee"},
        {"へや", "heya"},
        {"へん", "hen"},
        {"こんにちwは eへ", "konnichiwa e"},
        // ・ between words of kana is a space
        {"てきすと・ゆーざ・いんたふぇーす", "tekisuto yuuza intafeesu"},
        {"ぱぱ・まま", "papa mama"},
        {"ヴぃ・あ", "vi a"},
        // ・ at either end, after a space or before anything but kana: nothing
        {"・あ", "a"},
        {"あ・", "a"},
        {"あ ・い", "a i"},
        {"あ・・い", "a i"},
        {"あ・ＡＢ", "aAB"},
        {"あ・。", "a."},
    };
    for (const RomajiCase& c : cases) {
        std::string kana = Euc(c.kana);
        EXPECT_STREQ(KanaToRomaji(kana.c_str()), c.romaji) << c.kana;
    }
    // An 'e' that stands before anything but へ marks nothing: the text is
    // not a reading, and comes back unchanged, as it did.
    for (const char* utf8 : {"eは", "eあ", "e", "あe", "eヘ"}) {
        std::string text = Euc(utf8);
        EXPECT_EQ(KanaToRomaji(text.c_str()), text.c_str()) << utf8;
    }
}

TEST(KanaToRomaji, BytesThatPassAsLeadBytes) {
    // '!' and '$' take the next byte as their trail and give nothing; '#'
    // gives the low seven bits of the byte after it.
    EXPECT_STREQ(KanaToRomaji("!x$y"), "");
    EXPECT_STREQ(KanaToRomaji("#\xC1#b"), "Ab");
}

TEST(KanaToRomaji, ReturnsTextItselfWhenNotConverted) {
    const char* empty = "";
    const char* buffer = KanaToRomaji(empty);
    EXPECT_NE(buffer, empty);
    for (const char* utf8 : {"カタカナ", "ラーメン", "ひらカナ", "日本", "abc"}) {
        std::string text = Euc(utf8);
        KanaToRomaji(Euc("あ").c_str());
        EXPECT_EQ(KanaToRomaji(text.c_str()), text.c_str()) << utf8;
        EXPECT_STREQ(buffer, "") << "the result buffer is emptied all the same";
    }
}

TEST(KanaToRomaji, LongTextsAreCutTo118Bytes) {
    // 120 bytes are converted whole; from 121 bytes on only the first 118,
    // and the item that starts at byte 117 is still converted whole.
    EXPECT_EQ(std::string(KanaToRomaji(Euc(Repeat("あ", 60)).c_str())), std::string(60, 'a'));
    EXPECT_EQ(std::string(KanaToRomaji(Euc(" " + Repeat("あ", 59)).c_str())), " " + std::string(59, 'a'));
    EXPECT_EQ(std::string(KanaToRomaji(Euc(" " + Repeat("あ", 60)).c_str())), " " + std::string(59, 'a'));
    EXPECT_EQ(std::string(KanaToRomaji(Euc(Repeat("あ", 500)).c_str())), std::string(59, 'a'));
}

TEST(KanaToRomaji, FullResultEndsAtTheLastWholeKana) {
    // 59 し would give 177 letters; 39 whole "shi" fit in 119.
    EXPECT_EQ(std::string(KanaToRomaji(Euc(Repeat("し", 59)).c_str())), Repeat("shi", 39));
    // "ki" fills the buffer exactly; merging ゃ into "kya" would need one more.
    EXPECT_EQ(std::string(KanaToRomaji(Euc(Repeat("し", 39) + "きゃあ").c_str())), Repeat("shi", 39) + "ki");
    // shi + ゃ only replaces a letter, so it still fits a full buffer.
    EXPECT_EQ(std::string(KanaToRomaji(Euc("か" + Repeat("し", 39) + "ゃ").c_str())),
              "ka" + Repeat("shi", 38) + "sha");
    EXPECT_EQ(std::string(KanaToRomaji(Euc(Repeat("し", 38) + "っちゃ").c_str())),
              Repeat("shi", 38) + "tcha");
}

TEST(LookupKanaRomaji, FindsOneKana) {
    char romaji[4] = "xyz";
    EXPECT_EQ(LookupKanaRomaji(Euc("っ").c_str(), romaji), 1);
    EXPECT_STREQ(romaji, "*");
    EXPECT_EQ(LookupKanaRomaji(Euc("ヶ").c_str(), romaji), 1);
    EXPECT_STREQ(romaji, "ke");
    EXPECT_EQ(LookupKanaRomaji("\xA4\xF5", romaji), 0) << "a cell JIS X 0208 leaves empty";
    EXPECT_STREQ(romaji, "");
    EXPECT_EQ(LookupKanaRomaji(Euc("かな").c_str(), romaji), 0) << "the key is compared as a whole";
}

TEST(IsHiraganaText, AcceptsOnlyWhatIsConverted) {
    const struct {
        const char* utf8;
        int expected;
    } cases[] = {
        {"", 1},       {"ひらがな", 1}, {"wは 。ＡＢ", 1}, {"ひらカナ", 0}, {"日本", 0}, {"abc", 0},
        {"!x$y#z", 1}, {"ヴぁヵヶ", 1}, {"ヴァ", 0},       {"どこeへ", 1},  {"eは", 0},  {"e", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHiraganaText(Euc(c.utf8).c_str()), c.expected) << c.utf8;
    EXPECT_EQ(IsHiraganaText("\xA5"), 0) << "a katakana lead byte with no trail";
}

TEST(KanaRomajiTable, OneRowPerKanaWithASyllableOrMarker) {
    std::set<std::string> keys;
    for (const KanaRomajiRow& row : KanaRomajiTable) {
        const unsigned char lead = static_cast<unsigned char>(row.kana[0]);
        const unsigned char trail = static_cast<unsigned char>(row.kana[1]);
        // hiragana, and the katakana ヴ ヵ ヶ, which have none
        EXPECT_TRUE(lead == 0xA4 || (lead == 0xA5 && trail >= 0xF4 && trail <= 0xF6)) << row.romaji;
        EXPECT_TRUE(keys.insert(row.kana).second) << row.romaji;
        EXPECT_GE(std::strlen(row.romaji), 1u);
    }
}

}  // namespace
