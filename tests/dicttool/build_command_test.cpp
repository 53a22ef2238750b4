// `sunaro-dict build` on a small EDICT file: which entries are taken, each
// output line byte for byte, the shuffle's reproducibility, the notice, and
// the errors that must leave no dictionary behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace fs = std::filesystem;
using dicttest::Euc;
using dicttest::ReadFile;
using dicttest::RunTool;

namespace {

const std::string kFixtureUtf8 = std::string(SUNARO_TEST_DATA) + "/dicttool/edict_small.utf8.txt";

const char kCoffee[] = "珈琲 [こーひー] /(n) coffee/";

// The lines the fixture gives by default (common words), in UTF-8, sorted
// as bytes of their EUC-JP form when compared.
const std::vector<std::string> kCommonLines = {
    "日本 [にほん] /(n) Japan/",
    "学校 [がっこう] /(n) school/",
    "俺 [おれ] /(pn) I/me/",
    // Twelve glosses: the first ten.
    "取る [とる] /(v5r) (1) to take/to pick up/to grab/to catch/to hold/(v5r) (2) to pass/to hand/"
    "to give/(v5r) (3) to get/to obtain/",
    // Longer than 59 bytes: split at its comma into two whole glosses; 59
    // bytes exactly stays one. (長文, whose one phrase is longer, is left out.)
    "説明 [せつめい] /(n,vs) explanation of how something works/given at great length and in detail/"
    "a gloss of exactly fifty-nine bytes, which therefore stays./",
    "ラーメン /(n) ramen/Chinese-style noodles/",
    "ひらがな /(n) hiragana/",
    // A katakana reading is stored in hiragana, its long-vowel marks kept.
    kCoffee,
    // '^' would end the gloss list: that gloss is left out.
    "ギガ /(n,pref) giga-/",
    // A gloss with a character outside ASCII is left out.
    "酎ハイ [ちゅうはい] /(n) shochu highball/",
    // EDICT2: the first headword and reading without their tags, no sequence field.
    "会う [あう] /(v5u) (1) to meet/to encounter/",
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> SortedEuc(std::vector<std::string> utf8) {
    for (std::string& line : utf8) line = Euc(line);
    std::sort(utf8.begin(), utf8.end());
    return utf8;
}

class BuildCommandTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = dicttest::ScratchFolder();
        eucFixture_ = (folder_ / "edict").string();
        dicttest::WriteFile(eucFixture_, Euc(ReadFile(kFixtureUtf8)));
        output_ = (folder_ / "sunaro.snr").string();
    }

    dicttest::ToolResult Build(std::vector<std::string> extra) {
        std::vector<std::string> args = {"build", "--output", output_};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTool(args);
    }

    fs::path folder_;
    std::string eucFixture_;
    std::string output_;
};

TEST_F(BuildCommandTest, TakesCommonEntriesFittedToTheRecord) {
    dicttest::ToolResult result = Build({"--edict", eucFixture_});
    ASSERT_EQ(result.status, 0) << result.err;
    std::string text = ReadFile(output_);
    std::vector<std::string> lines = Lines(text);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, SortedEuc(kCommonLines));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(BuildCommandTest, Utf8InputGivesTheSameDictionary) {
    ASSERT_EQ(Build({"--edict", eucFixture_}).status, 0);
    std::string fromEuc = ReadFile(output_);
    dicttest::ToolResult result = Build({"--edict", kFixtureUtf8, "--utf8"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(output_), fromEuc);
}

TEST_F(BuildCommandTest, SelectionOptions) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> added;    // beyond the common lines
        std::vector<std::string> removed;  // of the common lines
    };
    const Case cases[] = {
        {{"--all"}, {"鞄 [かばん] /(n) bag/satchel/"}, {}},
        {{"--joyo-only"},
         {},
         {"俺 [おれ] /(pn) I/me/", "酎ハイ [ちゅうはい] /(n) shochu highball/", kCoffee}},
        {{"--all", "--joyo-only"},
         {},
         {"俺 [おれ] /(pn) I/me/", "酎ハイ [ちゅうはい] /(n) shochu highball/", kCoffee}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--edict", eucFixture_};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Build(args).status, 0);
        std::vector<std::string> expected = kCommonLines;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        for (const std::string& line : c.removed) std::erase(expected, line);
        std::vector<std::string> lines = Lines(ReadFile(output_));
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, SortedEuc(expected)) << c.options[0];
    }
}

TEST_F(BuildCommandTest, ShuffleIsReproducibleAndCountCuts) {
    ASSERT_EQ(Build({"--edict", eucFixture_, "--seed", "7"}).status, 0);
    std::string first = ReadFile(output_);
    ASSERT_EQ(Build({"--edict", eucFixture_, "--seed", "7"}).status, 0);
    EXPECT_EQ(ReadFile(output_), first);

    ASSERT_EQ(Build({"--edict", eucFixture_, "--seed", "8"}).status, 0);
    std::string other = ReadFile(output_);
    EXPECT_NE(other, first);
    std::vector<std::string> a = Lines(first), b = Lines(other);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    ASSERT_EQ(Build({"--edict", eucFixture_, "--seed", "7", "--count", "3"}).status, 0);
    std::vector<std::string> cut = Lines(ReadFile(output_));
    std::vector<std::string> whole = Lines(first);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), whole.begin()));
}

// The order for the default seed 1, worked out apart from the tool (the
// generator's reference recurrence and the same draws), is pinned, so the
// default dictionary does not change with the compiler or its library.
TEST_F(BuildCommandTest, DefaultSeedOrderIsPinned) {
    ASSERT_EQ(Build({"--edict", eucFixture_, "--count", "3"}).status, 0);
    std::vector<std::string> lines = Lines(ReadFile(output_));
    std::vector<std::string> pinned = {Euc(kCommonLines[6]), Euc(kCommonLines[7]), Euc(kCommonLines[2])};
    EXPECT_EQ(lines, pinned);
}

TEST_F(BuildCommandTest, NoticeCarriesTheLicenceAndTheSource) {
    ASSERT_EQ(Build({"--edict", eucFixture_}).status, 0);
    std::string notice = ReadFile(output_ + ".NOTICE");
    for (const char* words :
         {"Electronic Dictionary Research and Development Group",
          "Creative Commons\n   Attribution-ShareAlike Licence (V3.0).", "Created: 2021-02-03",
          "http://creativecommons.org/licenses/by-sa/3.0/legalcode", "11 entries"}) {
        EXPECT_NE(notice.find(words), std::string::npos) << words;
    }
}

TEST_F(BuildCommandTest, ErrorsLeaveTheOldDictionary) {
    dicttest::WriteFile(output_, "old\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--edict", (folder_ / "missing").string()}, 1, "cannot open"},
        {{"--edict", eucFixture_, "--count", "0"}, 2, "--count"},
        {{"--edict", eucFixture_, "--count", "12x"}, 2, "--count"},
        {{"--edict", eucFixture_, "--seed", "-1"}, 2, "--seed"},
        {{"--edict", eucFixture_, "--bogus"}, 2, "unknown option"},
        {{"--edict"}, 2, "needs a file name"},
    };
    for (const Case& c : cases) {
        dicttest::ToolResult result = Build(c.args);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_EQ(ReadFile(output_), "old\n");

    dicttest::ToolResult result = RunTool(
        {"build", "--edict", eucFixture_, "--output", (folder_ / "no-such-folder" / "sunaro.snr").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
}

TEST_F(BuildCommandTest, FileWithNoUsableEntryWritesNothing) {
    std::string input = (folder_ / "kanji-only").string();
    dicttest::WriteFile(input, Euc("漢字 /(n) kanji/(P)/\n"));
    dicttest::ToolResult result = Build({"--edict", input});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("no entry"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("only common words, marked (P), are taken by default"), std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(output_));
    // With --all the hint would be wrong, so it is not given.
    result = Build({"--edict", input, "--all"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.find("by default"), std::string::npos) << result.err;
}

}  // namespace
