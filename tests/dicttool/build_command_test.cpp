// `sunaro-dict build` on small EDICT and kanjidic files: the lines a learner
// gets, byte for byte; the levels and the order within one; the entries
// left out and why; the notice; and the errors, which leave the dictionary
// and its notice as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

const std::string kFixtures = std::string(SUNARO_TEST_DATA) + "/dicttool/";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Utf8Lines(const std::string& eucText) {
    std::vector<std::string> lines = Lines(dicttest::Utf8(eucText));
    return lines;
}

std::string HeadwordOf(const std::string& line) {
    return line.substr(0, line.find(' '));
}

class BuildCommandTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = dicttest::ScratchFolder();
        learner_ = (folder_ / "edict").string();
        small_ = (folder_ / "edict-small").string();
        kanjidic_ = (folder_ / "kanjidic").string();
        dicttest::WriteFile(learner_, Euc(ReadFile(kFixtures + "edict_learner.utf8.txt")));
        dicttest::WriteFile(small_, Euc(ReadFile(kFixtures + "edict_small.utf8.txt")));
        dicttest::WriteFile(kanjidic_, Euc(ReadFile(kFixtures + "kanjidic_small.utf8.txt")));
        output_ = (folder_ / "sunaro.snr").string();
    }

    // A build of `edict` with the fixture's kanjidic, into output_.
    dicttest::ToolResult Build(const std::string& edict, std::vector<std::string> extra) {
        std::vector<std::string> args = {"build",   "--edict",  edict,  "--kanjidic",
                                         kanjidic_, "--output", output_};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTool(args);
    }

    std::vector<std::string> Headwords() {
        std::vector<std::string> headwords;
        for (const std::string& line : Utf8Lines(ReadFile(output_))) headwords.push_back(HeadwordOf(line));
        return headwords;
    }

    fs::path folder_;
    std::string learner_, small_, kanjidic_, output_;
};

// Every common word of the fixture as a learner reads it: one sense a gloss,
// its part of speech where it changes, no sense numbers, whole synonyms, the
// particle marked, a word usually written in kana written so, vulgar and
// archaic senses left out (and ファック with them).
TEST_F(BuildCommandTest, LinesALearnerReads) {
    dicttest::ToolResult result = Build(learner_, {"--level", "N1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> expected = {
        "へ [eへ] /(prt) to; towards; for/",
        "では [でwは] /(conj,int) then; well; so; well then/",
        "こんにちは [こんにちwは] /(int) hello; good day; good afternoon/",
        "こんばんは [こんばんwは] /(int) good evening/",
        "そこ /(pn) there (place relatively near listener)/there (place just mentioned); that place/"
        "then (of some incident just spoken of); .../",
        "または [またwは] /(conj) or; either ... or .../",
        "はっきり /(adv,adv-to) (on-mim) clearly; plainly; distinctly/(vs) to be clear; to be definite; "
        "to be certain; .../",
        "足 [あし] /(n) foot; paw; arm (of an octopus, squid, etc.)/leg/gait/pace/"
        "bottom structural component (i.e. radical) of a kanji/means of transportation/",
        "具 [ぐ] /(n) tool; means/ingredients (added to soup, rice, etc.)/"
        "(ctr) counter for sets of armor, utensils, furniture, etc./",
        "母 [はは] /(n) (hum) mother/",
        "花 [はな] /(n) flower; blossom; bloom; petal/cherry blossom/beauty/blooming (esp. of cherry "
        "blossoms)/"
        "ikebana/(hanaf) (abbr) hanafuda/(the) best/(adj-no) glorious; lovely/",
        "変 [へん] /(adj-na,n) strange; odd; peculiar; weird; curious; .../unexpected/change/"
        "incident; disturbance; disaster; accident/(n-pref) (music) flat/",
        "低い [ひくい] /(adj-i) low (rank, degree, value, content, quality, etc.)/low (position); close to "
        "the "
        "ground/short (height)/deep (voice); in a low key; low (volume)/",
        "遊び [あそび] /(n,n-suf) playing/(uk) play (margin between on and off, gap before ...)/",
        "流す [ながす] /(v5s,vt) to drain; to pour; to spill; .../to wash away/to distribute (e.g. "
        "electricity "
        "over wires, music over ...)/to cruise (e.g. taxi)/to float; to set adrift/to call off (a meeting, "
        "etc.)/"
        "to exile; to banish/",
        "笑い [わらい] /(n) laugh; laughter/smile/sneer/sex aids (e.g. dildos, pornographic books, erotic "
        "...)/",
        "正座 [せいざ] /(n,vs) seiza; kneeling with the tops of the feet flat .../",
        "白鳥 [はくちょう] /(n) swan (Cygnus spp.)/white-feathered bird/",
        "熟語 [じゅくご] /(n) (ling) kanji compound/idiom; idiomatic phrase/",
        "実は [じつwは] /(exp,adv) as a matter of fact; by the way; .../",
        "部屋 [へや] /(n) room; chamber/apartment; flat; pad/(sumo) (abbr) stable/",
        "日本 [にほん] /(n) Japan/",
        "学校 [がっこう] /(n) school/",
        "取る [とる] /(v5r,vt) to take; to pick up; to grab; to catch/to pass; to hand; to give/to get; to "
        "obtain; "
        "to acquire; to win; to receive; .../to adopt (a method, proposal, etc.); to take (a ...)/to remove; "
        "to get rid of; to take off/to take away; to steal; to rob/to eat; to have (e.g. lunch); to take "
        "(e.g. "
        "vitamins)/to pick (e.g. flowers); to gather; .../to take up (time, space); to occupy; to spare; to "
        "set "
        "aside/to secure; to reserve; to save; ... (+7 more senses)/",
        "明るい [あかるい] /(adj-i) light; well-lit; well-lighted/bright (of a colour); brightly-coloured/"
        "cheerful; bright; spirited; sunny (e.g. disposition)/encouraging (for the future of a project, "
        "etc.); "
        ".../familiar (with); knowledgeable (about); well versed (in)/fair (e.g. politics); clean; "
        "impartial/",
        "乗り換える [のりかえる] /(v1,vt) to transfer (trains); to change (bus, train)/to change (to another "
        "ideology, party, company, etc.); .../",
        "ハーモニカ /(n) harmonica; mouth organ/(sl) hypodermic syringe/",
        "アルデヒド /(n) aldehyde/",
        "かける /(v1,vt) to hang up (e.g. a coat, a picture on the ...)/to put on (e.g. a blanket); to put "
        "on top "
        "of; to cover; .../to put on (glasses, etc.); to wear (a necklace, etc.)/to make (a call)/to spend "
        "(time, "
        "money); to expend; to use/to pour (liquid) onto; .../to turn on (an engine, radio, etc.); to set (a "
        "dial "
        "...)/to cause (somebody inconvenience, trouble, etc.); .../(math) to multiply (arithmetic "
        "operation)/"
        "to secure (e.g. lock) (+15 more senses)/",
    };
    std::vector<std::string> lines = Utf8Lines(ReadFile(output_));
    EXPECT_EQ(lines.size(), expected.size());
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    for (const std::string& line : lines) {
        std::size_t slash = line.find(" /");
        for (std::size_t at = slash + 2, next; (next = line.find('/', at)) != std::string::npos;
             at = next + 1)
            EXPECT_LE(Euc(line.substr(at, next - at)).size(), 59u) << line;
    }
    EXPECT_NE(result.out.find("      1  every sense vulgar, X-rated, archaic or obsolete"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("     29  qualify"), std::string::npos) << result.out;
}

// Kana words of the beginners' list first, in its order; other kana words
// last; the words with kanji between them.
TEST_F(BuildCommandTest, OrderWithinALevel) {
    ASSERT_EQ(Build(learner_, {"--level", "N1"}).status, 0);
    std::vector<std::string> headwords = Headwords();
    ASSERT_GE(headwords.size(), 8u);
    EXPECT_EQ(
        std::vector<std::string>(headwords.begin(), headwords.begin() + 7),
        (std::vector<std::string>{"へ", "では", "こんにちは", "こんばんは", "そこ", "または", "はっきり"}));
    EXPECT_EQ(std::vector<std::string>(headwords.end() - 3, headwords.end()),
              (std::vector<std::string>{"ハーモニカ", "アルデヒド", "かける"}));
    // --count keeps the first lines of that order.
    ASSERT_EQ(Build(learner_, {"--level", "N1", "--count", "3"}).status, 0);
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"へ", "では", "こんにちは"}));
}

TEST_F(BuildCommandTest, EachLevelHoldsTheOnesBelowIt) {
    struct Case {
        const char* level;
        std::vector<std::string> has;
        std::vector<std::string> hasNot;
    };
    const Case cases[] = {
        // 足 花 母: kanji of J4; kana words of the list.
        {"N5",
         {"足", "花", "母", "日本", "学校", "へ", "こんにちは", "そこ"},
         {"低い", "はっきり", "アルデヒド"}},
        {"N4", {"低い", "明るい", "白鳥", "はっきり", "足"}, {"具", "部屋", "アルデヒド"}},
        // 具 部屋: J2 kanji of primary school; 乗り換える: 換, J2 of secondary school.
        {"N3", {"具", "部屋", "正座", "取る"}, {"乗り換える", "アルデヒド", "ハーモニカ"}},
        // A kana word the list does not hold, from N2 on.
        {"N2", {"乗り換える", "アルデヒド", "ハーモニカ", "かける"}, {"熟語"}},
        {"N1", {"熟語"}, {}},
    };
    std::vector<std::string> below;
    for (const Case& c : cases) {
        dicttest::ToolResult result = Build(learner_, {"--level", c.level});
        ASSERT_EQ(result.status, 0) << result.err;
        std::vector<std::string> headwords = Headwords();
        auto holds = [&](const std::string& h) {
            return std::find(headwords.begin(), headwords.end(), h) != headwords.end();
        };
        for (const std::string& h : c.has) EXPECT_TRUE(holds(h)) << c.level << " " << h;
        for (const std::string& h : c.hasNot) EXPECT_FALSE(holds(h)) << c.level << " " << h;
        for (const std::string& h : below) EXPECT_TRUE(holds(h)) << c.level << " keeps " << h;
        below = headwords;
    }
}

TEST_F(BuildCommandTest, SelectionOptions) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> added;    // headwords beyond the default's
        std::vector<std::string> removed;  // of the default's
    };
    const Case cases[] = {
        {{"--all"},
         {"テキスト・ユーザ・インタフェース", "あはは", "あきまへん", "右へ倣え", "胸をはる", "胸を張る"},
         {}},
        {{"--all-tags"}, {"ファック"}, {}},
        {{"--joyo-only"}, {}, {}},  // every kanji of the fixture is Jouyou, and かける shows none
    };
    ASSERT_EQ(Build(learner_, {"--level", "N1"}).status, 0);
    const std::vector<std::string> standard = Headwords();
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--level", "N1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        dicttest::ToolResult result = Build(learner_, args);
        ASSERT_EQ(result.status, 0) << result.err;
        std::vector<std::string> expected = standard;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        for (const std::string& h : c.removed) std::erase(expected, h);
        std::vector<std::string> headwords = Headwords();
        std::sort(headwords.begin(), headwords.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(headwords, expected) << c.options[0];
    }
    // The senses --all-tags keeps: ハーモニカ's vulgar one, では's archaic one.
    ASSERT_EQ(Build(learner_, {"--level", "N1", "--all-tags"}).status, 0);
    std::string text = dicttest::Utf8(ReadFile(output_));
    EXPECT_NE(text.find("ハーモニカ /(n) harmonica; mouth organ/(sl) (vulg) cunnilingus/"),
              std::string::npos);
    EXPECT_NE(text.find("(exp) (arch) if not ...; unless .../"), std::string::npos);
}

// EDICT's other forms: EDICT2's several headwords, UTF-8 input, glosses the
// popup would draw wrongly, a kanji headword with no reading.
TEST_F(BuildCommandTest, EdictFormsAndUnshowableText) {
    dicttest::ToolResult result = Build(small_, {"--level", "N1"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::string fromEuc = ReadFile(output_);
    std::string text = dicttest::Utf8(fromEuc);
    for (const char* line : {
             "会う [あう] /(v5u) to meet; to encounter/\n",                                       // EDICT2
             "珈琲 [こーひー] /(n) coffee/\n",                                                    // ー kept
             "ギガ /(n,pref) giga-/\n",                                                           // '^' gone
             "酎ハイ [ちゅうはい] /(n) shochu highball; cocktail of shochu with tonic water/\n",  // ō is o
             "説明 [せつめい] /(n,vs) explanation of how something works, given at .../\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    EXPECT_EQ(text.find("漢字"), std::string::npos) << "no reading, and not kana: no popup";
    EXPECT_NE(result.out.find("      1  refused: no reading and no kana headword"), std::string::npos)
        << result.out;

    std::string utf8 = (folder_ / "edict.utf8").string();
    fs::copy_file(kFixtures + "edict_small.utf8.txt", utf8);
    ASSERT_EQ(Build(utf8, {"--level", "N1", "--utf8"}).status, 0);
    EXPECT_EQ(ReadFile(output_), fromEuc);
}

TEST_F(BuildCommandTest, NoticeSaysHowTheFileWasMade) {
    ASSERT_EQ(Build(learner_, {"--level", "N4"}).status, 0);
    std::string notice = ReadFile(output_ + ".NOTICE");
    for (const char* words :
         {"Electronic Dictionary Research and Development Group",
          "Creative Commons\n   Attribution-ShareAlike Licence (V3.0).", "Created: 2021-02-03",
          "http://creativecommons.org/licenses/by-sa/3.0/legalcode",
          "15 entries of level N4 and below, common words (marked (P)) only,\n   in the order learners meet "
          "them.",
          "vulgar, X-rated, archaic and obsolete senses are left out"}) {
        EXPECT_NE(notice.find(words), std::string::npos) << words;
    }
}

// One way to read a command line: --opt=value and --opt value, an
// unambiguous abbreviation, "--" before operands; and the refusals.
TEST_F(BuildCommandTest, CommandLine) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--level=N5"}, {"--level", "N5"}, {"--lev", "N5"}, {"--le=n5", "--cou=1000"}}) {
        dicttest::ToolResult result = Build(learner_, args);
        EXPECT_EQ(result.status, 0) << args[0] << result.err;
        EXPECT_NE(result.out.find("entries of level N5"), std::string::npos) << args[0];
    }
    dicttest::WriteFile(output_, "old\n");
    dicttest::WriteFile(output_ + ".NOTICE", "old notice\n");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--count", "0"}, "--count needs a number from 1 to 1000000"},
        {{"--count", "12x"}, "--count needs a number"},
        {{"--level", "N6"}, "--level needs one of N5, N4, N3, N2, N1"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--a"}, "option '--a' is ambiguous (--all, --all-tags)"},
        {{"--all=yes"}, "option '--all' takes no value"},
        {{"--count"}, "option '--count' needs a value"},
        {{"-x"}, "unknown option '-x'"},
        {{"--", "stray"}, "takes no FILE"},
        {{"--output="}, "a file name cannot be empty"},
    };
    for (const Case& c : cases) {
        dicttest::ToolResult result = Build(learner_, c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(std::string("sunaro-dict build: ") + c.message), std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("(try sunaro-dict build --help)"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << c.message;
    }
    EXPECT_EQ(ReadFile(output_), "old\n");
    EXPECT_EQ(ReadFile(output_ + ".NOTICE"), "old notice\n");
    dicttest::ToolResult help = RunTool({"build", "--he"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: sunaro-dict build"), std::string::npos);
}

// A failure says the system's reason and leaves the dictionary and its
// notice as they were, the notice never describing another dictionary.
TEST_F(BuildCommandTest, FailuresLeaveBothFilesAsTheyWere) {
    dicttest::WriteFile(output_, "old\n");
    dicttest::WriteFile(output_ + ".NOTICE", "old notice\n");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string missing = (folder_ / "missing").string();
    const Case cases[] = {
        {"no EDICT",
         {"build", "--edict", missing, "--kanjidic", kanjidic_, "--output", output_},
         "sunaro-dict build: cannot read " + missing + ": No such file or directory"},
        {"no kanjidic",
         {"build", "--edict", learner_, "--kanjidic", missing, "--output", output_},
         "sunaro-dict build: cannot read " + missing + ": No such file or directory"},
        {"nothing qualifies",
         {"build", "--edict", kanjidic_, "--kanjidic", kanjidic_, "--output", output_},
         "no entry of " + kanjidic_ + " qualifies; nothing written"},
        {"EDICT a folder",
         {"build", "--edict", folder_.string(), "--kanjidic", kanjidic_, "--output", output_},
         "sunaro-dict build: cannot read " + folder_.string() + ": a folder, not a file"},
        {"kanjidic a device",
         {"build", "--edict", learner_, "--kanjidic", "/dev/zero", "--output", output_},
         "sunaro-dict build: cannot read /dev/zero: not a regular file"},
    };
    for (const Case& c : cases) {
        dicttest::ToolResult result = RunTool(c.args);
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
        EXPECT_EQ(result.out, "") << c.what;
    }
    EXPECT_EQ(ReadFile(output_), "old\n");
    EXPECT_EQ(ReadFile(output_ + ".NOTICE"), "old notice\n");

    // The writer's own reason: a folder where the dictionary goes, a folder
    // where its notice goes (the dictionary then stays as it was too), a
    // folder that does not exist.
    fs::create_directory(folder_ / "taken");
    dicttest::WriteFile(folder_ / "kept.snr", "kept\n");
    fs::create_directory(folder_ / "kept.snr.NOTICE");
    const struct {
        std::string output;
        std::string message;
    } writes[] = {
        {(folder_ / "taken").string(), (folder_ / "taken").string() + " is not a plain file"},
        {(folder_ / "kept.snr").string(), (folder_ / "kept.snr.NOTICE").string() + " is not a plain file"},
        {(folder_ / "none" / "sunaro.snr").string(),
         (folder_ / "none" / "sunaro.snr").string() + " cannot be written (a temporary file: No such file or "
                                                      "directory)"},
    };
    for (const auto& w : writes) {
        dicttest::ToolResult result =
            RunTool({"build", "--edict", learner_, "--kanjidic", kanjidic_, "--output", w.output});
        EXPECT_EQ(result.status, 1) << w.output;
        EXPECT_NE(result.err.find("sunaro-dict build: " + w.message), std::string::npos) << result.err;
    }
    EXPECT_EQ(ReadFile(folder_ / "kept.snr"), "kept\n");
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_))
        if (e.path().filename().string().find(".tmp") != std::string::npos) left.push_back(e.path());
    EXPECT_TRUE(left.empty()) << left.front();
}

}  // namespace
