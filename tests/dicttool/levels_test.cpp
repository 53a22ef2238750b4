// The level of a word from kanjidic's grades and the list of kana words, and
// the order within a level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "euc_convert/euc_convert.h"
#include "levels.h"
#include "word_order.h"

namespace dicttool {
namespace {

// The literals are UTF-8 and the code under test takes EUC-JP. Text with no EUC-JP form turns into
// an empty string without a failure here, so suspect a new literal first when a case misbehaves.
std::string Euc(const std::string& utf8) {
    return euc::Utf8ToEucJp(utf8).value_or("");
}

TEST(KanjiGrades, WordLevelIsItsHardestKanji) {
    KanjiGrades grades;
    grades.Parse(
        Euc("# KANJIDIC\n"
            "右 3126 U53f3 B30 G1 S5 F602 J4 N843 {right}\n"
            "屋 3230 G3 F616 J3 {roof}\n"
            "胸 363B G6 F1144 J2 {chest}\n"
            "換 3439 G8 F687 J2 {exchange}\n"
            "掛 335D G8 F1027 J1 {hang}\n"
            "其 423E S8 XN12 {that}\n"));
    // Six kanji lines give a count of five: 其 carries neither a G nor a J field. The # line is not
    // counted either.
    EXPECT_EQ(grades.Count(), 5u);
    const struct {
        const char* word;
        // 5 is the easiest level, 1 the hardest, and 0 means the word holds no kanji, so the
        // hardest kanji is the lowest number. 右屋 takes the lower of 5 and 4; in 右へ倣え the unlisted
        // 倣 pulls the word down to 1.
        int level;
    } cases[] = {
        {"右", 5},   {"屋", 4},       {"胸", 3},  // J2 taught in primary school
        {"換", 2},                                // J2 taught later
        {"掛", 1},   {"其", 1},                   // no J grade
        {"倣", 1},                                // not in kanjidic
        {"右屋", 4}, {"右へ倣え", 1}, {"ひらがな", 0}, {"ＡＢ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(grades.WordLevel(Euc(c.word)), c.level) << c.word;
}

TEST(KanjiGrades, LoadSaysWhyItCannot) {
    KanjiGrades grades;
    std::string why;
    EXPECT_FALSE(grades.Load("/nonexistent/kanjidic", &why));
    EXPECT_EQ(why, "No such file or directory");
    // The device can be opened and has no end, so the load has to refuse it by its kind before
    // reading to the end.
    EXPECT_FALSE(grades.Load("/dev/zero", &why));
    EXPECT_EQ(why, "not a regular file");
    const std::string empty = testing::TempDir() + "/kanjidic-empty";
    std::ofstream(empty).close();
    // An empty file exists and is regular, so this refusal rests on its content.
    EXPECT_FALSE(grades.Load(empty, &why));
    EXPECT_NE(why.find("not a kanjidic file"), std::string::npos) << why;
}

TEST(Levels, NamesAndTheListOfKanaWords) {
    EXPECT_EQ(ParseLevel("N5"), 5);
    EXPECT_EQ(ParseLevel("n1"), 1);
    for (const char* bad : {"N6", "N0", "5", "N", "N45", ""}) EXPECT_FALSE(ParseLevel(bad)) << bad;
    EXPECT_EQ(LevelName(3), "N3");

    KanaWords words;
    EXPECT_GT(words.Count(), 300u);
    EXPECT_EQ(words.LevelOf(Euc("ちょっと")), 5);
    EXPECT_EQ(words.LevelOf(Euc("テレビ")), 5);
    EXPECT_EQ(words.LevelOf(Euc("パソコン")), 4);
    EXPECT_EQ(words.LevelOf(Euc("とりあえず")), 3);
    EXPECT_EQ(words.LevelOf(Euc("アルデヒド")), 0);
    // Places are compared with each other, not with fixed numbers, so the list can grow without
    // breaking this.
    EXPECT_LT(words.PlaceOf(Euc("は")), words.PlaceOf(Euc("ちょっと")));
}

TEST(WordOrder, CompoundsCountTheStem) {
    const struct {
        const char* word;
        const char* stem;
    } stems[] = {
        {"食べる", "食べ"}, {"新しい", "新し"},   {"話す", "話"}, {"何か", "何か"},
        {"学校", "学校"},   {"たべる", "たべる"}, {"る", "る"},
    };
    // A stem loses one final kana at most: 新しい keeps its し. 何か stays whole, as do words without
    // kanji.
    for (const auto& c : stems) EXPECT_EQ(euc::EucJpToUtf8(Stem(Euc(c.word))), c.stem) << c.word;

    CompoundCounts counts;
    // Words are registered before the pass over the headwords, which counts for these words.
    for (const char* word : {"学校", "食べる", "学", "校長"}) counts.Want(Euc(word));
    std::vector<std::string> headwords;
    for (const char* h : {"学校", "小学校", "学校教育", "学生", "食べ物", "食べる", "学校学"})
        headwords.push_back(Euc(h));
    counts.Count(headwords);
    // 学校 itself, 小学校, 学校教育 and 学校学 make four. 食べる is looked for as 食べ, which also finds 食べ物.
    EXPECT_EQ(counts.Of(Euc("学校")), 4u);
    EXPECT_EQ(counts.Of(Euc("食べる")), 2u);
    EXPECT_EQ(counts.Of(Euc("学")), 5u) << "a headword counts once however often it holds the word";
    EXPECT_EQ(counts.Of(Euc("校長")), 0u);
}

TEST(WordOrder, ListedKanaFirstThenCompoundsThenShorter) {
    // Later values are set against the deciding one: listedEarlier wins by 2 against 5 although
    // its last value, 10, is the larger.
    WordRank listed{0, 5, 0, 4, 9}, listedEarlier{0, 2, 0, 4, 10};
    WordRank common{1, 0, 300, 4, 1}, rare{1, 0, 3, 4, 0}, rareShort{1, 0, 3, 2, 5};
    WordRank kana{2, 0, 900, 2, 0};
    EXPECT_TRUE(RanksBefore(listedEarlier, listed));
    EXPECT_TRUE(RanksBefore(listed, common));
    EXPECT_TRUE(RanksBefore(common, rare));
    EXPECT_TRUE(RanksBefore(rareShort, rare));
    EXPECT_TRUE(RanksBefore(rare, kana));
    // A rank must not come before itself, as a sort's comparison requires.
    EXPECT_FALSE(RanksBefore(rare, rare));
}

}  // namespace
}  // namespace dicttool
