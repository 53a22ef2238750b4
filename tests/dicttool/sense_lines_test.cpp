// From EDICT's glosses to a line's glosses: the senses and their tags, the
// synonyms made fit to show, one gloss a sense within 59 bytes, spelling
// variants, and the tenth gloss of an entry with more senses.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "abbreviations.h"
#include "edict_senses.h"
#include "euc_convert/euc_convert.h"
#include "sense_lines.h"
#include "spelling_variants.h"

namespace dicttool {
namespace {

using Strings = std::vector<std::string>;

// Glosses pass through here before they are split, since a few of them hold kanji or marked
// letters. Text that cannot be converted comes back empty.
std::string Euc(const std::string& utf8) {
    return euc::Utf8ToEucJp(utf8).value_or("");
}

// A code in brackets is a tag at the head of a sense: (uk) after (3) becomes one, while (uk)
// opening a later gloss of a running sense stays in the text. The part of speech carries over to
// the next senses, but tags do not: the ok of "one day" is missing from "no good".
TEST(SplitSenses, ReadsSensesTagsAndSynonyms) {
    const struct {
        const char* what;
        Strings glosses;  // UTF-8
        // The expected synonyms are plain ASCII, whose bytes are the same in EUC-JP, so they are
        // compared without conversion.
        std::vector<Sense> senses;
    } cases[] = {
        {"one sense, no number", {"(n) Japan"}, {{"n", {}, {"Japan"}}}},
        {"numbered senses; a part of speech holds for the senses after it",
         {"(v5r,vt) (1) to take", "to pick up", "(2) to pass", "(n) (3) (uk) (abbr) a take"},
         {{"v5r,vt", {}, {"to take", "to pick up"}},
          {"v5r,vt", {}, {"to pass"}},
          {"n", {"uk", "abbr"}, {"a take"}}}},
        {"tags in any order, a dialect without its colon",
         {"(ok) (n) (1) one day", "(exp) (2) (ksb:) no good"},
         {{"n", {"ok"}, {"one day"}}, {"exp", {"ksb"}, {"no good"}}}},
        {"brackets that are no codes belong to the text",
         {"(exp) (not) so much", "(rip) apart", "(uk) later"},
         {{"exp", {}, {"(not) so much", "(rip) apart", "(uk) later"}}}},
        {"an empty source language goes; a filled one stays",
         {"(n) atelier (fre:)", "(fre:) studio", "workshop (ger: Arbeit)"},
         {{"n", {}, {"atelier", "studio", "workshop (ger: Arbeit)"}}}},
        {"a Latin letter loses its mark",
         {"(n) shōchū highball", "café", "Æther"},
         {{"n", {}, {"shochu highball", "cafe"}}}},
        {"text that cannot be written goes, and a sense with nothing left",
         {"(n) (1) 日本", "(n) (2) Japan", "10^9", "a (cut", "(3) 日本"},
         {{"n", {}, {"Japan"}}}},
    };
    for (const auto& c : cases) {
        Strings glosses;
        for (const std::string& g : c.glosses) glosses.push_back(Euc(g));
        std::vector<Sense> senses = SplitSenses(glosses);
        // The loop below indexes both lists by the same number, so a difference in length has to
        // end the test here.
        ASSERT_EQ(senses.size(), c.senses.size()) << c.what;
        for (std::size_t i = 0; i < senses.size(); i++) {
            EXPECT_EQ(senses[i].partOfSpeech, c.senses[i].partOfSpeech) << c.what << " " << i;
            EXPECT_EQ(senses[i].tags, c.senses[i].tags) << c.what << " " << i;
            EXPECT_EQ(senses[i].synonyms, c.senses[i].synonyms) << c.what << " " << i;
        }
    }
}

TEST(SplitSenses, TagsThatLeaveASenseOut) {
    // One such tag among several is enough: sl alone keeps a sense, as the second loop shows, so
    // the tag beside it decides.
    for (const char* tag : {"vulg", "X", "arch", "obs"})
        EXPECT_TRUE(LeftOutByTags(Sense{"n", {"sl", tag}, {"x"}})) << tag;
    // obsc stays although obs is left out, so codes must be compared whole and not by their
    // beginning.
    for (const char* tag : {"sl", "derog", "sens", "col", "obsc", "uk"})
        EXPECT_FALSE(LeftOutByTags(Sense{"n", {tag}, {"x"}})) << tag;
}

TEST(Abbreviations, EveryCodeOnceWithAMeaning) {
    std::set<std::string> codes;
    // Taken by reference because the lookup below is compared by address; a copy of the entry
    // would fail that check.
    for (const Abbreviation& a : Abbreviations()) {
        EXPECT_TRUE(codes.insert(a.code).second) << a.code;
        EXPECT_GT(std::string(a.meaning).size(), 2u) << a.code;
        // The lookup hands out the table's own entry. With a code listed twice, one of the two
        // could not be found this way.
        EXPECT_EQ(FindAbbreviation(a.code), &a) << a.code;
    }
    EXPECT_NE(FindAbbreviation("ksb:"), nullptr);
    EXPECT_EQ(FindAbbreviation("col:"), nullptr) << "only a dialect takes a colon";
    EXPECT_EQ(FindAbbreviation("fre:"), nullptr);
    EXPECT_EQ(FindAbbreviation("not"), nullptr);
}

TEST(SpellingVariants, BritishAndAmericanAreOneSpelling) {
    const struct {
        const char* a;
        // The pairs marked false guard against rules that are too loose: flower and flour, or hour
        // and her, differ by letters much like those of the true pairs.
        const char* b;
        bool same;
    } cases[] = {
        {"brightly-coloured", "brightly-colored", true},
        {"seat of honour", "seat of honor", true},
        {"to realise", "to realize", true},
        {"centre", "center", true},
        {"programme", "program", true},
        {"catalogue", "catalog", true},
        {"travelled", "traveled", true},
        {"defence", "defense", true},
        {"grey", "gray", true},
        {"tyre", "tire", true},
        {"e-mail", "email", true},
        {"Analyse", "analyze", true},
        {"colour", "color scheme", false},
        {"to take", "to make", false},
        {"flower", "flour", false},
        {"hour", "her", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSpellingVariant(c.a, c.b), c.same) << c.a << " / " << c.b;
    // The first spelling met is the one kept, and the order stays. color goes although hue stands
    // between it and colour, so comparing neighbours would not be enough.
    EXPECT_EQ(WithoutSpellingVariants({"colour", "hue", "color", "tint"}),
              (Strings{"colour", "hue", "tint"}));
}

TEST(SenseGloss, SynonymsWholeThenASign) {
    const struct {
        const char* what;
        Sense sense;
        // Leaving out the part of speech does not leave out the tags: (col) is still written.
        bool withPartOfSpeech;
        // Counts the bytes of the whole gloss, with its brackets, the sign and the suffix. "alpha;
        // beta; ..." takes 16 bytes, so it fits in 18 but not in 15, where beta gives way. In the
        // seiza case the text up to "flat ..." is 57 bytes, and " on" would make it 60, over the
        // 59 allowed.
        std::size_t room;
        // Passed without a leading space; the gloss puts one before it.
        std::string suffix;
        // Empty when not even one word fits: a sign standing alone is not a gloss, though its
        // three bytes would have found room in 12.
        std::string gloss;
    } cases[] = {
        {"all fit", {"n", {}, {"swan", "white bird"}}, true, 59, "", "(n) swan; white bird"},
        {"the part of speech left out", {"n", {"col"}, {"swan"}}, false, 59, "", "(col) swan"},
        {"a variant is no synonym",
         {"adj-i", {}, {"bright", "coloured", "colored"}},
         true,
         59,
         "",
         "(adj-i) bright; coloured"},
        {"the ones that do not fit give way to the sign",
         {"", {}, {"alpha", "beta", "gamma delta"}},
         false,
         18,
         "",
         "alpha; beta; ..."},
        {"the sign takes the room of the last that fits",
         {"", {}, {"alpha", "beta", "gamma delta"}},
         false,
         15,
         "",
         "alpha; ..."},
        {"a synonym is begun where 24 bytes are left for it",
         {"n,vs", {}, {"seiza", "kneeling with the tops of the feet flat on the floor"}},
         true,
         59,
         "",
         "(n,vs) seiza; kneeling with the tops of the feet flat ..."},
        {"a first synonym too long is cut at a space, its brackets closed",
         {"adj-i", {}, {"low (rank, degree, value, content, quality, etc.)"}},
         true,
         40,
         "",
         "(adj-i) low (rank, degree, value ...)"},
        {"the tenth gloss says how many senses follow",
         {"v5r", {}, {"to secure", "to reserve", "to save"}},
         false,
         59,
         "(+7 more senses)",
         "to secure; to reserve; to save (+7 more senses)"},
        {"not a word fits", {"", {}, {"antidisestablishmentarianism"}}, false, 12, "", ""},
    };
    for (const auto& c : cases) {
        std::string gloss = SenseGloss(c.sense, c.withPartOfSpeech, c.room, c.suffix);
        EXPECT_EQ(gloss, c.gloss) << c.what;
        // Checked apart from the text, so that a new case whose expected gloss is itself too long
        // fails as well.
        EXPECT_LE(gloss.size(), c.room) << c.what;
    }
}

TEST(SenseGlosses, TenSensesWithinTheLine) {
    std::vector<Sense> senses;
    // The part of speech changes once, at the seventh sense, so it is expected in glosses 1 and 7
    // and nowhere between them.
    for (int i = 1; i <= 12; i++)
        senses.push_back(Sense{i <= 6 ? "v5r" : "n", {}, {"sense " + std::to_string(i)}});
    // 59 bytes is the limit for one gloss and 500 the limit for all of them together.
    std::optional<Strings> glosses = SenseGlosses(senses, 59, 500);
    ASSERT_TRUE(glosses);
    // Twelve senses make ten glosses, and the tenth names the two left over.
    ASSERT_EQ(glosses->size(), 10u);
    EXPECT_EQ((*glosses)[0], "(v5r) sense 1");
    EXPECT_EQ((*glosses)[1], "sense 2");
    EXPECT_EQ((*glosses)[6], "(n) sense 7");
    EXPECT_EQ((*glosses)[9], "sense 10 (+2 more senses)");

    // Ten long senses: the longest are made shorter until the line holds them.
    std::vector<Sense> long_;
    // The three synonyms joined take 58 bytes, which fits one gloss, but ten of them come to well
    // over 400. It is therefore the limit of the line that forces the cuts.
    for (int i = 0; i < 10; i++)
        long_.push_back(Sense{"n", {}, {"a rather long first synonym", "and a second one", "and a third"}});
    glosses = SenseGlosses(long_, 59, 400);
    ASSERT_TRUE(glosses);
    std::size_t total = 0;
    // The extra byte is for the separator that goes with each gloss in the line.
    for (const std::string& g : *glosses) total += g.size() + 1;
    EXPECT_LE(total, 400u);
    // rfind from position 0 tests how the text begins. How much of each gloss is left after the
    // cuts is not fixed here.
    EXPECT_EQ((*glosses)[0].rfind("(n) a rather", 0), 0u) << (*glosses)[0];
    for (std::size_t k = 1; k < 10; k++) EXPECT_EQ((*glosses)[k].rfind("a rather", 0), 0u) << (*glosses)[k];
}

}  // namespace
}  // namespace dicttool
