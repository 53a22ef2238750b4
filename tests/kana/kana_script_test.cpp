// Hiragana to katakana and back, the long-vowel rule, the texts returned
// unchanged, and texts at the size of the result buffers.
#include <gtest/gtest.h>

#include <string>

#include "kana/euc_text.h"
#include "kana/kana_script.h"

namespace {

struct ScriptCase {
    const char* from;  // UTF-8, made EUC-JP for the call
    const char* to;
};

TEST(HiraganaToKatakana, ConvertsHiraganaOnly) {
    const ScriptCase cases[] = {
        {"", ""},
        {"ひらがな", "ヒラガナ"},
        {"、。ＡＢ\u3000", "、。ＡＢ\u3000"},
        {"こんにちwは", "コンニチwハ"},
        {"どこeへ", "ドコeヘ"},
        {"てきすと・ゆーざ", "テキスト・ユーザ"},
        {"ぢ ゃ", "ヂ ャ"},
        {"こーひー", "コーヒー"},
        {"ヴぁいおりん ヵ ヶ", "ヴァイオリン ヵ ヶ"},  // ヴ ヵ ヶ have no hiragana of their own
    };
    for (const ScriptCase& c : cases) {
        std::string text = Euc(c.from);
        EXPECT_EQ(std::string(HiraganaToKatakana(text.c_str())), Euc(c.to)) << c.from;
    }
}

TEST(KatakanaToHiragana, ConvertsKanaAndLongVowels) {
    const ScriptCase cases[] = {
        {"", ""},
        {"カタカナ", "かたかな"},
        {"ひらカナ", "ひらかな"},
        {"ＡＢ、wハ", "ＡＢ、wは"},
        {"ドコeヘ", "どこeへ"},
        {"コーヒー", "こおひい"},
        {"ラーメン", "らあめん"},
        {"キャー", "きゃあ"},
        {"シュー", "しゅう"},
        {"ショー", "しょお"},
        {"ンー", "んん"},
        {"ヂー", "ぢい"},
        {"アーー", "あああ"},  // a mark after a mark uses the replacement
        {"１ー", "１１"},
        // the mark stays when the vowel cannot be found
        {"ッー", "っー"},
        {"カ ー", "か ー"},
        {"ＡＡー", "ＡＡー"},
        {"、ー", "、、"},
        {"。ー", "。。"},
    };
    for (const ScriptCase& c : cases) {
        std::string text = Euc(c.from);
        const char* result = KatakanaToHiragana(text.c_str());
        ASSERT_NE(result, nullptr) << c.from;
        EXPECT_EQ(std::string(result), Euc(c.to)) << c.from;
    }
}

// ヴ, ヵ and ヶ have no hiragana in JIS X 0208: they stay katakana rather than
// become cells it leaves empty, and a long-vowel mark after them still finds
// its vowel. As written, every ー is kept and nothing else differs.
TEST(KatakanaToHiragana, KatakanaWithoutHiraganaAndMarksAsWritten) {
    const struct {
        const char* from;
        const char* withLongVowels;
        const char* asWritten;
    } cases[] = {
        {"ヴヵヶ", "ヴヵヶ", "ヴヵヶ"},
        {"ヴァイオリン", "ヴぁいおりん", "ヴぁいおりん"},
        {"ヴー ヵー", "ヴう ヵあ", "ヴー ヵー"},
        {"コーヒー", "こおひい", "こーひー"},
        {"ファイル", "ふぁいる", "ふぁいる"},
        {"ティー", "てぃい", "てぃー"},
        {"ひらカナー", "ひらかなあ", "ひらかなー"},
    };
    for (const auto& c : cases) {
        std::string text = Euc(c.from);
        const char* result = KatakanaToHiragana(text.c_str());
        ASSERT_NE(result, nullptr) << c.from;
        EXPECT_EQ(std::string(result), Euc(c.withLongVowels)) << c.from;
        EXPECT_EQ(std::string(KatakanaToHiraganaAsWritten(text.c_str())), Euc(c.asWritten)) << c.from;
    }
    // A leading mark gives no result with the rule, and is kept as written.
    EXPECT_STREQ(KatakanaToHiraganaAsWritten(Euc("ーカ").c_str()), Euc("ーか").c_str());
    // The two have buffers of their own: one result can feed the other.
    const char* spelled = KatakanaToHiraganaAsWritten(Euc("ラーメン").c_str());
    EXPECT_EQ(std::string(KatakanaToHiragana(spelled)), Euc("らあめん"));
    const std::string kanji = Euc("日本");
    EXPECT_EQ(KatakanaToHiraganaAsWritten(kanji.c_str()), kanji.c_str());
}

TEST(KatakanaToHiragana, NoResultForALeadingLongVowelMark) {
    EXPECT_EQ(KatakanaToHiragana(Euc("ーカ").c_str()), nullptr);
    EXPECT_EQ(KatakanaToHiragana(Euc(" ー").c_str()), nullptr);
}

TEST(KanaScript, TextsNotConvertedComeBackAsTheSamePointer) {
    const std::string katakana = Euc("ひらカナ");
    EXPECT_EQ(HiraganaToKatakana(katakana.c_str()), katakana.c_str());
    for (const char* utf8 : {"日本", "カタカナ abc", "ｶﾀｶﾅ"}) {
        std::string text = Euc(utf8);
        EXPECT_EQ(HiraganaToKatakana(text.c_str()), text.c_str()) << utf8;
        EXPECT_EQ(KatakanaToHiragana(text.c_str()), text.c_str()) << utf8;
    }
    const char* empty = "";
    EXPECT_NE(HiraganaToKatakana(empty), empty);
    EXPECT_NE(KatakanaToHiragana(empty), empty);
}

TEST(IsKanaText, AcceptsBothScripts) {
    const struct {
        const char* utf8;
        int expected;
    } cases[] = {
        {"", 1}, {"ひらカナ", 1}, {"wは ー", 1}, {"ＡＢ１", 1}, {"日本", 0}, {"カナa", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IsKanaText(Euc(c.utf8).c_str()), c.expected) << c.utf8;
}

// Swaps the lead byte of every character; the texts below hold no trail byte
// equal to either lead.
std::string WithLead(std::string text, unsigned char from, unsigned char to) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) == from) c = static_cast<char>(to);
    return text;
}

// Results keep to 119 bytes and the terminator: a character that would not
// leave room for it, or whose second byte would be the text's end, is left out.
TEST(KanaScript, TextsAtTheSizeOfTheResult) {
    const struct {
        std::string katakana;
        std::string hiragana;
    } cases[] = {
        {Euc(" " + Repeat("カ", 59)), Euc(" " + Repeat("か", 59))},  // 119 bytes, whole
        {Euc(Repeat("カ", 60)), Euc(Repeat("か", 59))},              // 120: the last would end at 120
        {Euc(" " + Repeat("カ", 59)) + "\xA5", Euc(" " + Repeat("か", 59))},  // 120, a lone lead byte last
        {Euc(" " + Repeat("カ", 60)), Euc(" " + Repeat("か", 59))},           // 121: cut to 118
        {Euc(Repeat("カ", 400)), Euc(Repeat("か", 59))},                      // cut to 118
        {Euc("カ") + "\xA5", Euc("か")},                                      // a lone lead byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(KatakanaToHiragana(c.katakana.c_str())), c.hiragana) << c.katakana.size();
        std::string hiragana = WithLead(c.katakana, 0xA5, 0xA4);
        EXPECT_EQ(std::string(HiraganaToKatakana(hiragana.c_str())), WithLead(c.hiragana, 0xA4, 0xA5))
            << c.katakana.size();
    }
}

}  // namespace
