// `sunaro-dict show` on the sample dictionary: the entry as the popup sees
// it, with the reading in its four forms; and the sample itself, kept as the
// EUC-JP form of its reviewed UTF-8 source.
#include <gtest/gtest.h>

#include <string>

#include "tool_run.h"

using dicttest::RunTool;

namespace {

const std::string kSample = std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.snr";

TEST(ShowCommand, SampleEntries) {
    struct Case {
        const char* line;
        std::string expected;
    };
    const Case cases[] = {
        {"1",
         "Line 1\nHeadword: 日本\nReading:\n  Kanji:    にほん\n  Hiragana: にほん\n  Katakana: ニホン\n"
         "  Romaji:   nihon\nGlosses:\n  1. (n) Japan\n"},
        // The particle marker: read "wa", kept as 'w' in the kana forms.
        {"36",
         "Line 36\nHeadword: こんにちは\nReading:\n  Kanji:    こんにちwは\n  Hiragana: こんにちwは\n"
         "  Katakana: コンニチwハ\n  Romaji:   konnichiwa\nGlosses:\n  1. (int) hello\n  2. good day\n"
         "  3. good afternoon\n"},
        // A katakana word without a reading gets one: its katakana form is the
        // word as written, the hiragana and romaji spell the long vowels.
        {"38",
         "Line 38\nHeadword: コーヒー\nReading:\n  Kanji:    こおひい\n  Hiragana: こおひい\n"
         "  Katakana: コーヒー\n  Romaji:   koohii\nGlosses:\n  1. (n) coffee\n"},
        // A hiragana word without a reading is its own reading.
        {"35",
         "Line 35\nHeadword: ちょっと\nReading:\n  Kanji:    ちょっと\n  Hiragana: ちょっと\n"
         "  Katakana: チョット\n  Romaji:   chotto\nGlosses:\n  1. (adv) a little\n  2. a bit\n"
         "  3. just a minute\n"},
    };
    for (const Case& c : cases) {
        dicttest::ToolResult result = RunTool({"show", kSample, c.line});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.expected);
    }
}

// What a learner reads for loanwords, 'n' before a vowel and kana without
// hiragana: the Hiragana, Katakana and Romaji lines of `show`.
TEST(ShowCommand, ReadingFormsOfLoanwordsAndSyllabicN) {
    const struct {
        const char* line;  // UTF-8
        const char* hiragana;
        const char* katakana;
        const char* romaji;
    } cases[] = {
        {"ファイル /(n) file/", "ふぁいる", "ファイル", "fairu"},
        {"ティー /(n) tea/", "てぃい", "ティー", "tii"},
        {"シェア /(n) share/", "しぇあ", "シェア", "shea"},
        {"チェック /(n) check/", "ちぇっく", "チェック", "chekku"},
        {"ディスク /(n) disk/", "でぃすく", "ディスク", "disuku"},
        {"ヴァイオリン /(n) violin/", "ヴぁいおりん", "ヴァイオリン", "vaiorin"},
        {"禁煙 [きんえん] /(n) no smoking/", "きんえん", "キンエン", "kin'en"},
        {"記念 [きねん] /(n) commemoration/", "きねん", "キネン", "kinen"},
        {"店員 [てんいん] /(n) shop assistant/", "てんいん", "テンイン", "ten'in"},
        {"婚約 [こんやく] /(n) engagement/", "こんやく", "コンヤク", "kon'yaku"},
        {"コーヒー /(n) coffee/", "こおひい", "コーヒー", "koohii"},
        {"珈琲 [コーヒー] /(n) coffee/", "こおひい", "コーヒー", "koohii"},
        {"珈琲 [こーひー] /(n) coffee/", "こおひい", "コーヒー", "koohii"},
        {"ヶ月 [ヵげつ] /(n) months/", "ヵげつ", "ヵゲツ", "kagetsu"},
        {"鼻血 [はなぢ] /(n) nosebleed/", "はなぢ", "ハナヂ", "hanadzi"},
    };
    std::string path = (dicttest::ScratchFolder() / "words.snr").string();
    std::string words;
    for (const auto& c : cases) words += std::string(c.line) + "\n";
    dicttest::WriteFile(path, dicttest::Euc(words));
    int number = 0;
    for (const auto& c : cases) {
        dicttest::ToolResult result = RunTool({"show", path, std::to_string(++number)});
        ASSERT_EQ(result.status, 0) << result.err;
        std::string forms = std::string("  Hiragana: ") + c.hiragana + "\n  Katakana: " + c.katakana +
                            "\n  Romaji:   " + c.romaji + "\n";
        EXPECT_NE(result.out.find(forms), std::string::npos) << result.out;
    }
}

TEST(ShowCommand, TenGlossesNumbered) {
    dicttest::ToolResult result = RunTool({"show", kSample, "30"});
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Glosses:\n  1. (v5r) to take\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n  10. to occupy\n"), std::string::npos) << result.out;
}

TEST(ShowCommand, NoPopupLineAndErrors) {
    std::string path = (dicttest::ScratchFolder() / "kanji.snr").string();
    dicttest::WriteFile(path, dicttest::Euc("漢字 /kanji/\n"));
    dicttest::ToolResult noPopup = RunTool({"show", path, "1"});
    EXPECT_EQ(noPopup.status, 0);
    EXPECT_EQ(noPopup.out, "Line 1\nHeadword: 漢字\nNo popup: no reading, and the headword is not kana\n");

    dicttest::ToolResult beyond = RunTool({"show", kSample, "42"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("has 41 lines"), std::string::npos) << beyond.err;
    for (const char* bad : {"0", "x", "-3"}) EXPECT_EQ(RunTool({"show", kSample, bad}).status, 2) << bad;
    EXPECT_EQ(RunTool({"show", path + ".missing", "1"}).status, 2);
}

TEST(SampleDictionary, IsTheEucJpFormOfItsSource) {
    std::string source = dicttest::ReadFile(std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.utf8.txt");
    EXPECT_EQ(dicttest::ReadFile(kSample), dicttest::Euc(source));
}

}  // namespace
