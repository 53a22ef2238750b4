// The build over the whole of Debian's EDICT and kanjidic: every common word
// that is not left out for its tags is written, and nothing for a long
// meaning; every line written passes every check `check` makes; and every
// abbreviation a line can show is explained in the help and the man page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "abbreviations.h"
#include "levels.h"
#include "line_check.h"
#include "tool_run.h"

namespace fs = std::filesystem;
using dicttest::ReadFile;
using dicttest::RunTool;

namespace {

const char kEdict[] = "/usr/share/edict/edict";
const char kKanjidic[] = "/usr/share/edict/kanjidic";

// The number in front of `what` in the build's report, or -1.
long Row(const std::string& report, const std::string& what) {
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find(what);
        if (at != std::string::npos && at > 2) return std::stol(line.substr(0, at));
    }
    return -1;
}

std::size_t CommonEntries() {
    std::ifstream file(kEdict, std::ios::binary);
    std::size_t count = 0;
    for (std::string line; std::getline(file, line);) count += line.find("/(P)/") != std::string::npos;
    return count;
}

// Every line of the file through the checks of `check`; the first few
// findings, with their lines, for the failure message.
std::string Findings(const std::string& path, std::size_t* lines) {
    dicttool::LinePieceReader reader;
    std::string why, found;
    if (!reader.Open(path, &why)) return why;
    dicttool::LinePiece piece;
    int shown = 0;
    while (reader.Next(&piece)) {
        ++*lines;
        for (const dicttool::Finding& f : dicttool::CheckLine(piece, *lines))
            if (shown++ < 10) found += dicttest::Utf8(piece.text) + "  " + f.text + "\n";
    }
    return found;
}

class EdictBuild : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kEdict) || !fs::exists(kKanjidic))
            GTEST_SKIP() << "scripts/setup installs the edict and kanjidic packages";
        output_ = (dicttest::ScratchFolder() / "sunaro.snr").string();
    }
    std::string output_;
};

TEST_F(EdictBuild, EveryCommonWordIsWrittenAndPassesTheCheck) {
    dicttest::ToolResult result =
        RunTool({"build", "--level", "N1", "--count", "100000", "--output", output_});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.find("refused"), std::string::npos) << result.out;
    long written = Row(result.out, "qualify");
    long tags = std::max(0L, Row(result.out, "every sense vulgar"));
    long same = std::max(0L, Row(result.out, "the same line as an entry before"));
    EXPECT_EQ(static_cast<std::size_t>(written + tags + same), CommonEntries()) << result.out;
    EXPECT_LT(tags, 20) << result.out;

    std::size_t lines = 0;
    EXPECT_EQ(Findings(output_, &lines), "");
    EXPECT_EQ(lines, static_cast<std::size_t>(written));

    // Every word of the list of kana words is one a line shows.
    std::set<std::string> headwords;
    std::istringstream text(ReadFile(output_));
    for (std::string line; std::getline(text, line);) headwords.insert(line.substr(0, line.find(' ')));
    const dicttool::KanaWords list;
    for (const std::string& word : list.Words())
        EXPECT_TRUE(headwords.contains(word)) << dicttest::Utf8(word) << " is no headword of a common word";
}

// With every entry and every tag: the few refusals are readings and
// headwords the popup cannot hold, never a meaning too long for a line.
TEST_F(EdictBuild, EveryEntryOfEdictPassesTheCheck) {
    dicttest::ToolResult result =
        RunTool({"build", "--all", "--all-tags", "--level", "N1", "--count", "1000000", "--output", output_});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Row(result.out, "refused: meanings that do not fit the line"), -1) << result.out;
    EXPECT_LT(Row(result.out, "refused: reading longer than 59 bytes"), 50) << result.out;
    EXPECT_GT(Row(result.out, "qualify"), 250000) << result.out;
    std::size_t lines = 0;
    EXPECT_EQ(Findings(output_, &lines), "");
}

// The help's topic "Abbreviations" and the man page give each code a line.
TEST(Abbreviations, HelpAndManPageExplainEveryOne) {
    std::string help = ReadFile(std::string(SUNARO_SHARED_DATA) + "/help/Sunaro.hlp");
    std::size_t topic = help.find("@topic 604 Abbreviations\n");
    ASSERT_NE(topic, std::string::npos);
    std::size_t end = help.find("\n@", topic + 1);
    std::string listing = help.substr(topic, end == std::string::npos ? std::string::npos : end - topic);
    std::string man = ReadFile(std::string(SUNARO_SHARED_DATA) + "/../doc/man/sunaro-dict.1");
    for (const dicttool::Abbreviation& a : dicttool::Abbreviations()) {
        std::string code = a.code;
        EXPECT_NE(listing.find("\n " + code + " - " + a.meaning + "\n"), std::string::npos) << code;
        std::string roff;
        for (char c : code) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find("\n.B " + roff + "\n"), std::string::npos) << code;
    }
}

}  // namespace
