// `sunaro-dict check` on small dictionaries that each show one verdict, and
// on the sample dictionary, which must give a full popup on every line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tool_run.h"

using dicttest::Euc;
using dicttest::RunTool;

namespace {

// The count is of repeats, not bytes: 60 copies of 語 become 120 bytes once Euc has turned them
// into two-byte characters. Zero or fewer gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += text;
    return out;
}

// Each line ends in "\n", so a caller can append one more line without an end and choose the
// total: 999 numbered lines and one unended line make 1000.
std::string NumberedLines(int count) {
    std::string out;
    for (int i = 1; i <= count; i++) out += Euc("ひらがな /gloss " + std::to_string(i) + "/\n");
    return out;
}

// The tables fill this by position, so the order of the fields matters.
struct CheckCase {
    const char* name;
    std::string content;  // EUC-JP
    int status;
    // Matched as a substring, so other findings may stand beside it. A trailing "\n" in it pins
    // the end of the output line, and an empty string matches any output.
    std::string finding;  // expected in stdout, UTF-8; empty for none
};

// Status 0 goes with files whose every line gives a full popup, and status 1 with any finding, so
// a case needs both the right text and the right status.
TEST(CheckCommand, Verdicts) {
    // Has no line end, so that each case can add "\n", "\r\n" or none.
    const std::string japan = Euc("日本 [にほん] /(n) Japan/");
    const CheckCase cases[] = {
        {"full popup", japan + "\n" + Euc("ラーメン /(n) ramen/\nひらがな /(n) hiragana/\n"), 0,
         "3 lines: 3 give a full popup"},
        {"CR LF line ends", japan + "\r\n" + japan + "\r\n", 0, "2 lines: 2 give a full popup"},
        {"no popup", Euc("漢字 /(n) kanji/\n"), 1,
         "line 1 (漢字): no popup: no reading, and the headword is not kana"},
        {"headword cut", Euc(Repeat("語", 60) + " [ご] /word/\n"), 1, "headword of 120 bytes cut to 119"},
        {"reading cut", Euc("語 [" + Repeat("ご", 30) + "] /word/\n"), 1, "reading of 60 bytes cut to 59"},
        {"gloss cut", Euc("語 [ご] /short/" + Repeat("x", 60) + "/\n"), 1, "gloss 2 of 60 bytes cut to 59"},
        {"unbalanced brackets", Euc("拠る [よる] /(v5r) (4) (uk) to be based at (a location, an/(ok)/\n"), 1,
         "line 1 (拠る): gloss 1 has unbalanced brackets: (v5r) (4) (uk) to be based at (a location, an\n"},
        {"eleven glosses", Euc("語 [ご] /" + Repeat("g/", 11) + "\n"), 1,
         "11 glosses: only the first ten are shown"},
        {"caret", Euc("ギガ /giga-/10^9/more/\n"), 1, "'^' ends the glosses after gloss 1"},
        {"split", Euc("語 [ご] /" + Repeat("x/", 300) + "\n"), 1,
         "line 1 (語): longer than 511 bytes: the program reads its first 511 bytes as this line and the "
         "rest as line 2"},
        {"rest of a split line", Euc("語 [ご] /" + Repeat("x/", 300) + "\n"), 1, "line 2 (x/x/"},
        {"no line end", japan + "\n" + japan, 1,
         "line 2 (日本): no line end: once the program has learned the number of lines, it never shows"},
        {"empty file", "", 1, "the file is empty"},
        {"1001 lines", NumberedLines(1001), 1,
         "lines 1001 to 1001: never shown: the program picks only lines 1 to 1000"},
        // 1000 lines: the count is never learned, so the last line stays.
        {"1000 lines, last unended", NumberedLines(999) + Euc("ひらがな /last/"), 0,
         "1000 lines: 1000 give a full popup"},
    };
    for (const CheckCase& c : cases) {
        std::string path = (dicttest::ScratchFolder() / "check.snr").string();
        dicttest::WriteFile(path, c.content);
        dicttest::ToolResult result = RunTool({"check", path});
        // EXPECT rather than ASSERT, so one failing case does not hide the others; the case name
        // tells which one failed.
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.out;
        EXPECT_NE(result.out.find(c.finding), std::string::npos) << c.name << "\n" << result.out;
    }
}

// A dictionary saved in another encoding draws garbage: check names the
// encoding, flags its lines and fails. EUC-JP that is sound stays clean.
TEST(CheckCommand, TextThatIsNotEucJp) {
    // Not passed through Euc, so the file holds the literal's own UTF-8 bytes. Both lines have
    // Japanese text, hence the count of 2 below.
    const std::string utf8 = "日本 [にほん] /(n) Japan/\nラーメン /(n) ramen/\n";
    // Text in other encodings is written as raw bytes. In the sound case, 0x8f opens a three-byte
    // character and 0x8e a two-byte one; those bytes are appended after Euc has run, since they
    // are EUC-JP already.
    const CheckCase cases[] = {
        {"UTF-8", utf8, 1,
         "the text is UTF-8, not EUC-JP: the popup draws its Japanese as garbage "
         "(iconv -f UTF-8 -t EUC-JP converts it)\n"},
        {"UTF-8, per line", utf8, 1, "not EUC-JP text: 2\n"},
        // 日本 [にほん] in Shift_JIS
        {"Shift_JIS", "\x93\xfa\x96\x7b [\x82\xc9\x82\xd9\x82\xf1] /(n) Japan/\n", 1,
         "the text is Shift_JIS, not EUC-JP"},
        {"neither", "\x80\x80 /bytes/\n", 1, "the text is an unknown encoding, not EUC-JP"},
        {"EUC-JP with JIS X 0212 and half-width kana",
         Euc("ひらがな /a/\n") + "\x8f\xb0\xa1 [\x8e\xb1] /b/\n", 0, "not EUC-JP text: 0\n"},
    };
    for (const CheckCase& c : cases) {
        std::string path = (dicttest::ScratchFolder() / "encoding.snr").string();
        dicttest::WriteFile(path, c.content);
        dicttest::ToolResult result = RunTool({"check", path});
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.out;
        EXPECT_NE(result.out.find(c.finding), std::string::npos) << c.name << "\n" << result.out;
    }
}

// One line for each outcome: the first has no reading, the second has 12 glosses, the third is
// sound.
TEST(CheckCommand, SummaryCountsEachKind) {
    std::string path = (dicttest::ScratchFolder() / "mixed.snr").string();
    dicttest::WriteFile(path,
                        Euc("漢字 /kanji/\n語 [ご] /" + Repeat("g/", 12) + "\n日本 [にほん] /Japan/\n"));
    dicttest::ToolResult result = RunTool({"check", path});
    EXPECT_EQ(result.status, 1);
    // One search over consecutive rows fixes their order and the zero counts as well as the counts
    // of one.
    EXPECT_NE(result.out.find("3 lines: 1 give a full popup\n  not EUC-JP text: 0\n  no popup: 1\n"
                              "  fields cut: 0\n  unbalanced brackets: 0\n  glosses beyond ten: 1\n"),
              std::string::npos)
        << result.out;
}

// Only a regular file is read, opened without waiting, up to a size no
// dictionary reaches; each refusal says why, with status 1.
TEST(CheckCommand, FilesItDoesNotRead) {
    const std::filesystem::path folder = dicttest::ScratchFolder();
    const std::string fifo = (folder / "fifo").string();
    // ASSERT, because the fifo case below means nothing without the fifo. mkfifo fails if the name
    // already exists.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = (folder / "large.snr").string();
    // resize_file needs an existing file, so an empty one is made first.
    dicttest::WriteFile(large, "");
    // 64 << 20 is 67108864 bytes; one more is the smallest size over 64 MB.
    std::filesystem::resize_file(large, (64u << 20) + 1);  // sparse: no disk taken
    const std::string missing = (folder / "none.snr").string();
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {missing, "No such file or directory"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},  // without a writer: never waited on
        {folder.string(), "a folder, not a file"},
        {large, "larger than 64 MB, more than a dictionary holds"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"check", "show"}) {
            std::vector<std::string> args = {command, c.path};
            // Compared as a std::string, since comparing two char pointers would compare
            // addresses.
            if (std::string(command) == "show") args.push_back("1");
            dicttest::ToolResult result = RunTool(args);
            EXPECT_EQ(result.status, 1) << command << " " << c.path;
            // The whole of stderr is compared, so an extra warning fails too. The text differs
            // between the two commands only in the command's name.
            EXPECT_EQ(result.err, std::string("sunaro-dict ") + command + ": cannot read " + c.path + ": " +
                                      c.reason + "\n");
            EXPECT_EQ(result.out, "") << command << " " << c.path;
        }
    }
}

// A wrong command line gives status 2, apart from the 1 of a file that fails the check. The
// arguments are a missing file, one file too many and an unknown option.
TEST(CheckCommand, Usage) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"check"}, {"check", "a", "b"}, {"check", "--bogus", "a"}}) {
        dicttest::ToolResult result = RunTool(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_NE(result.err.find("(try sunaro-dict check --help)"), std::string::npos) << result.err;
    }
    // Help that was asked for goes to stdout with status 0, while the hint after a usage error
    // goes to stderr.
    dicttest::ToolResult help = RunTool({"check", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: sunaro-dict check FILE"), std::string::npos);
    // "--" ends the options.
    const std::string path = (dicttest::ScratchFolder() / "plain.snr").string();
    dicttest::WriteFile(path, Euc("ひらがな /(n) hiragana/\n"));
    // Were "--" taken for a file name, there would be two files and status 2. The kana headword
    // needs no reading, so the file itself passes.
    EXPECT_EQ(RunTool({"check", "--", path}).status, 0);
}

TEST(CheckCommand, SampleDictionaryIsClean) {
    dicttest::ToolResult result =
        RunTool({"check", std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.snr"});
    // A failure prints the tool's report, which names the lines at fault.
    EXPECT_EQ(result.status, 0) << result.out;
}

}  // namespace
