// `sunaro-dict show` on the sample dictionary: the entry as the popup sees
// it, with the reading in its four forms; and the sample itself, kept as the
// EUC-JP form of its reviewed UTF-8 source.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.h"

using dicttest::RunTool;

namespace {

// The folder is a macro that the build has to define as a string literal. Tests below name entries
// by their line in this file and expect 41 lines in all, so inserting or removing a line there
// means adjusting those numbers.
const std::string kSample = std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.snr";

// Blank lines are kept, and a last line without a newline counts too. The search for headwords
// below needs this, since it turns an index into a line number.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ShowCommand, SampleEntries) {
    struct Case {
        // Kept as text because it is handed to the tool as a command line argument.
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
        // The whole output is compared, so spacing and the order of the forms are part of what is
        // checked.
        EXPECT_EQ(result.out, c.expected);
    }
}

// What a learner reads for loanwords, 'n' before a vowel and kana without
// hiragana: the Hiragana, Katakana and Romaji lines of `show`.
TEST(ShowCommand, ReadingFormsOfLoanwordsAndSyllabicN) {
    // The apostrophe keeps きんえん (kin'en) apart from きねん (kinen), and stands before y as well, as
    // in kon'yaku. A long vowel mark becomes the vowel it lengthens: コーヒー gives こおひい and koohii,
    // whether the reading is missing, in katakana or in hiragana. ヴ, ヵ and ヶ show how kana outside
    // the usual hiragana pass through.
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
    // Asked for once and kept, because another call to ScratchFolder in the same test would delete
    // the file.
    std::string path = (dicttest::ScratchFolder() / "words.snr").string();
    std::string words;
    // Each case becomes one line of a single file, so the order of the table is also the numbering
    // used below.
    for (const auto& c : cases) words += std::string(c.line) + "\n";
    dicttest::WriteFile(path, dicttest::Euc(words));
    int number = 0;
    for (const auto& c : cases) {
        // Raised before use, since the tool counts lines from 1.
        dicttest::ToolResult result = RunTool({"show", path, std::to_string(++number)});
        ASSERT_EQ(result.status, 0) << result.err;
        // The three forms are looked for as one run of lines, which fixes their order too. The
        // closing newline stops a romaji such as kinen from matching the start of a longer one.
        std::string forms = std::string("  Hiragana: ") + c.hiragana + "\n  Katakana: " + c.katakana +
                            "\n  Romaji:   " + c.romaji + "\n";
        EXPECT_NE(result.out.find(forms), std::string::npos) << result.out;
    }
}

TEST(ShowCommand, TenGlossesNumbered) {
    dicttest::ToolResult result = RunTool({"show", kSample, "30"});
    ASSERT_EQ(result.status, 0);
    // The heading is part of the text searched for, so the gloss must be the first one beneath it.
    EXPECT_NE(result.out.find("Glosses:\n  1. (v5r) to take\n"), std::string::npos) << result.out;
    // The newline in front ties the number to the start of its line, with the same two spaces as
    // for one digit.
    EXPECT_NE(result.out.find("\n  10. to occupy\n"), std::string::npos) << result.out;
}

TEST(ShowCommand, NoPopupLineAndErrors) {
    std::string path = (dicttest::ScratchFolder() / "kanji.snr").string();
    dicttest::WriteFile(path, dicttest::Euc("漢字 /kanji/\n"));
    dicttest::ToolResult noPopup = RunTool({"show", path, "1"});
    // An entry that gives no popup is a valid answer and not an error, so the status stays 0.
    EXPECT_EQ(noPopup.status, 0);
    EXPECT_EQ(noPopup.out, "Line 1\nHeadword: 漢字\nNo popup: no reading, and the headword is not kana\n");

    // One past the last line, the nearest number that has to be refused.
    dicttest::ToolResult beyond = RunTool({"show", kSample, "42"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("has 41 lines"), std::string::npos) << beyond.err;
    // Status 2 is for an argument that is no line number from 1 up. Status 1, above and below, is
    // for a proper number that the dictionary cannot answer or a file that is not there.
    for (const char* bad : {"0", "x", "-3"}) EXPECT_EQ(RunTool({"show", kSample, bad}).status, 2) << bad;
    EXPECT_EQ(RunTool({"show", path + ".missing", "1"}).status, 1);
}

// The words a learner reported, built from their EDICT lines and shown as
// the popup shows them: particles read as they are said, a loanword's word
// breaks in the romaji, one sense a gloss, the tenth saying how many more.
TEST(ShowCommand, LearnersWordsAsThePopupShowsThem) {
    const std::filesystem::path folder = dicttest::ScratchFolder();
    const std::string fixtures = std::string(SUNARO_TEST_DATA) + "/dicttool/";
    const std::string edict = (folder / "edict").string(), kanjidic = (folder / "kanjidic").string();
    const std::string output = (folder / "sunaro.snr").string();
    // The fixtures are kept in UTF-8 and turned into EUC-JP here, the encoding the tool reads. The
    // conversion helper reports a failure if a fixture holds something it cannot convert.
    dicttest::WriteFile(edict, dicttest::Euc(dicttest::ReadFile(fixtures + "edict_learner.utf8.txt")));
    dicttest::WriteFile(kanjidic, dicttest::Euc(dicttest::ReadFile(fixtures + "kanjidic_small.utf8.txt")));
    dicttest::ToolResult built = RunTool(
        {"build", "--all", "--level", "N1", "--edict", edict, "--kanjidic", kanjidic, "--output", output});
    // Everything after this reads the built file, so a failed build ends the test and shows the
    // tool's own message.
    ASSERT_EQ(built.status, 0) << built.err;
    std::vector<std::string> headwords;
    for (const std::string& line : Lines(dicttest::Utf8(dicttest::ReadFile(output))))
        headwords.push_back(line.substr(0, line.find(' ')));

    const struct {
        const char* headword;
        // Every gloss keeps within 59 bytes: "(exp) follow the person to your right (command to
        // form ...)" is exactly 59, with its bracket closed after the sign. In 取る the tenth gloss
        // stands for the tenth of seventeen senses, hence the +7.
        const char* shown;  // after "Line N\n"
    } cases[] = {
        {"こんにちは",
         "Headword: こんにちは\nReading:\n  Kanji:    こんにちwは\n  Hiragana: こんにちwは\n  Katakana: "
         "コンニチwハ\n"
         "  Romaji:   konnichiwa\nGlosses:\n  1. (int) hello; good day; good afternoon\n"},
        {"では",
         "Headword: では\nReading:\n  Kanji:    でwは\n  Hiragana: でwは\n  Katakana: デwハ\n  Romaji:   "
         "dewa\n"
         "Glosses:\n  1. (conj,int) then; well; so; well then\n"},
        {"実は",
         "Headword: 実は\nReading:\n  Kanji:    じつwは\n  Hiragana: じつwは\n  Katakana: ジツwハ\n"
         "  Romaji:   jitsuwa\nGlosses:\n  1. (exp,adv) as a matter of fact; by the way; ...\n"},
        {"へ",
         "Headword: へ\nReading:\n  Kanji:    eへ\n  Hiragana: eへ\n  Katakana: eヘ\n  Romaji:   "
         "e\nGlosses:\n"
         "  1. (prt) to; towards; for\n"},
        {"右へ倣え",
         "Headword: 右へ倣え\nReading:\n  Kanji:    みぎeへならえ\n  Hiragana: みぎeへならえ\n  Katakana: "
         "ミギeヘナラエ\n"
         "  Romaji:   migienarae\nGlosses:\n  1. (exp) follow the person to your right (command to form "
         "...)\n"
         "  2. following someone's example; imitating someone; ...\n"},
        {"部屋",
         "Headword: 部屋\nReading:\n  Kanji:    へや\n  Hiragana: へや\n  Katakana: ヘヤ\n  Romaji:   "
         "heya\nGlosses:\n"
         "  1. (n) room; chamber\n  2. apartment; flat; pad\n  3. (sumo) (abbr) stable\n"},
        {"テキスト・ユーザ・インタフェース",
         "Headword: テキスト・ユーザ・インタフェース\nReading:\n  Kanji:    "
         "てきすと・ゆうざ・いんたふぇえす\n"
         "  Hiragana: てきすと・ゆうざ・いんたふぇえす\n  Katakana: テキスト・ユーザ・インタフェース\n"
         "  Romaji:   tekisuto yuuza intafeesu\nGlosses:\n  1. (n) (obsc) text user interface; TUI\n"},
        {"正座",
         "Headword: 正座\nReading:\n  Kanji:    せいざ\n  Hiragana: せいざ\n  Katakana: セイザ\n  Romaji:   "
         "seiza\n"
         "Glosses:\n  1. (n,vs) seiza; kneeling with the tops of the feet flat ...\n"},
        {"明るい",
         "Headword: 明るい\nReading:\n  Kanji:    あかるい\n  Hiragana: あかるい\n  Katakana: アカルイ\n"
         "  Romaji:   akarui\nGlosses:\n  1. (adj-i) light; well-lit; well-lighted\n"
         "  2. bright (of a colour); brightly-coloured\n  3. cheerful; bright; spirited; sunny (e.g. "
         "disposition)\n"
         "  4. encouraging (for the future of a project, etc.); ...\n"
         "  5. familiar (with); knowledgeable (about); well versed (in)\n  6. fair (e.g. politics); clean; "
         "impartial\n"},
        {"取る",
         "Headword: 取る\nReading:\n  Kanji:    とる\n  Hiragana: とる\n  Katakana: トル\n  Romaji:   "
         "toru\nGlosses:\n"
         "  1. (v5r,vt) to take; to pick up; to grab; to catch\n  2. to pass; to hand; to give\n"
         "  3. to get; to obtain; to acquire; to win; to receive; ...\n"
         "  4. to adopt (a method, proposal, etc.); to take (a ...)\n  5. to remove; to get rid of; to take "
         "off\n"
         "  6. to take away; to steal; to rob\n  7. to eat; to have (e.g. lunch); to take (e.g. vitamins)\n"
         "  8. to pick (e.g. flowers); to gather; ...\n"
         "  9. to take up (time, space); to occupy; to spare; to set aside\n"
         "  10. to secure; to reserve; to save; ... (+7 more senses)\n"},
        {"胸をはる",
         "Headword: 胸をはる\nReading:\n  Kanji:    むねをはる\n  Hiragana: むねをはる\n  Katakana: "
         "ムネヲハル\n"
         "  Romaji:   muneoharu\nGlosses:\n  1. (exp,v5r) to throw out one's chest; to be puffed up ...\n"},
    };
    for (const auto& c : cases) {
        // Entries are found by headword, so a change in the order the build writes them does not
        // break the test. If a headword came twice, the first would be shown.
        auto at = std::find(headwords.begin(), headwords.end(), c.headword);
        ASSERT_NE(at, headwords.end()) << c.headword;
        // The index starts at 0 and the tool's line numbers at 1.
        std::string number = std::to_string(at - headwords.begin() + 1);
        dicttest::ToolResult shown = RunTool({"show", output, number});
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.out, "Line " + number + "\n" + c.shown);
    }
}

TEST(SampleDictionary, IsTheEucJpFormOfItsSource) {
    // The UTF-8 text is the one to edit; sample.snr has to be converted again after each change,
    // or the byte for byte comparison below fails.
    std::string source = dicttest::ReadFile(std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.utf8.txt");
    EXPECT_EQ(dicttest::ReadFile(kSample), dicttest::Euc(source));
}

}  // namespace
