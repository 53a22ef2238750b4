// Fitting EDICT entries into popup lines: a long gloss split at its own
// separators into whole phrases, an entry that cannot be shown whole left
// out, and over all of EDICT, no fitted gloss that is a cut phrase.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "edict_entry.h"
#include "entry_fit.h"
#include "gloss_split.h"
#include "reading_forms.h"

namespace dicttool {
namespace {

using Pieces = std::vector<std::string>;

TEST(SplitGloss, SplitsAtItsOwnSeparatorsOutsideBrackets) {
    const struct {
        const char* gloss;
        std::size_t limit;
        std::optional<Pieces> pieces;
    } cases[] = {
        {"short", 59, Pieces{"short"}},
        {"to be based at (a location, an organization); to be stationed at", 45,
         Pieces{"to be based at (a location, an organization)", "to be stationed at"}},
        // a part still too long is split at its commas; parts that fit together are joined again
        {"aa, bb, cc; dd; ee", 10, Pieces{"aa, bb, cc", "dd; ee"}},
        {"aaa, bbb, ccc, ddd; e", 10, Pieces{"aaa, bbb", "ccc, ddd", "e"}},
        // the pieces of a comma list are not joined with the next meaning
        {"aaaa, bbbb, cc; dd", 10, Pieces{"aaaa, bbbb", "cc", "dd"}},
        // a separator inside brackets is no separator
        {"x (a, b; c) y; z", 13, Pieces{"x (a, b; c) y", "z"}},
        // a part of nothing but blanks is no gloss: it would show as an empty one
        {"since     ,        , since; z", 10, Pieces{"since     ", "since", "z"}},
        // a phrase longer than the limit cannot be shown whole
        {"one phrase far too long; b", 10, std::nullopt},
        {"x (a, b, c, d, e) y", 10, std::nullopt},
        {"abcdefghijk", 10, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitGloss(c.gloss, c.limit), c.pieces) << c.gloss;
}

TEST(BracketsBalance, PairsRoundAndSquareBrackets) {
    EXPECT_TRUE(BracketsBalance("(n) (1) to be based at (a place)"));
    EXPECT_TRUE(BracketsBalance("[a (b)] c"));
    EXPECT_FALSE(BracketsBalance("(4) (uk) to be based at (a location, an"));
    EXPECT_FALSE(BracketsBalance("a) b ("));
    EXPECT_FALSE(BracketsBalance("(a]"));
}

EdictEntry Entry(std::vector<std::string> glosses) {
    EdictEntry entry;
    entry.headword = "\xC6\xFC";  // 日
    entry.reading = "\xA4\xCB";   // に
    entry.glosses = std::move(glosses);
    return entry;
}

TEST(FitEntry, KeepsEveryGlossWholeOrLeavesTheEntryOut) {
    const std::string longList = "(1) to be based at (a location, an organization); to be stationed at";
    const std::string nine = "g/g/g/g/g/g/g/g/g/";
    const struct {
        const char* what;
        std::vector<std::string> glosses;
        FitVerdict verdict;
        std::string glossText;  // the line's glosses when it fits
    } cases[] = {
        {"a long gloss becomes two",
         {longList, "next"},
         FitVerdict::kFits,
         "(1) to be based at (a location, an organization)/to be stationed at/next/"},
        {"a phrase too long to split", {"ok", std::string(60, 'x')}, FitVerdict::kGlossTooLong, ""},
        {"pieces beyond ten are dropped whole",
         {"g", "g", "g", "g", "g", "g", "g", "g", "g", longList},
         FitVerdict::kFits,
         nine},
        {"nothing left to show", {"caret^"}, FitVerdict::kNoGlosses, ""},
    };
    for (const auto& c : cases) {
        std::string line;
        EXPECT_EQ(FitEntry(Entry(c.glosses), &line), c.verdict) << c.what;
        if (c.verdict == FitVerdict::kFits) {
            EXPECT_EQ(line, "\xC6\xFC [\xA4\xCB] /" + c.glossText + "\n") << c.what;
        }
    }
}

// Where `piece` stands in `gloss` as whole phrases: at its start or after a
// separator, and at its end or before one.
bool IsWholePhrasesOf(const std::string& piece, const std::string& gloss) {
    for (std::size_t at = gloss.find(piece); at != std::string::npos; at = gloss.find(piece, at + 1)) {
        std::size_t end = at + piece.size();
        bool starts =
            at == 0 ||
            (at >= 2 && (gloss.compare(at - 2, 2, "; ") == 0 || gloss.compare(at - 2, 2, ", ") == 0));
        bool ends =
            end == gloss.size() || gloss.compare(end, 2, "; ") == 0 || gloss.compare(end, 2, ", ") == 0;
        if (starts && ends) return true;
    }
    return false;
}

TEST(FitEntry, NoGlossOfEdictIsCut) {
    std::ifstream file("/usr/share/edict/edict", std::ios::binary);
    if (!file) GTEST_SKIP() << "/usr/share/edict/edict is missing; scripts/setup installs the edict package";
    long fitted = 0, split = 0, failures = 0;
    for (std::string raw; std::getline(file, raw) && failures < 20;) {
        std::optional<EdictEntry> entry = ParseEdictLine(raw);
        if (!entry) continue;
        entry->reading = HiraganaReading(entry->reading);
        std::string line;
        if (FitEntry(*entry, &line) != FitVerdict::kFits) continue;
        fitted++;
        std::size_t slash = line.find(" /");
        std::vector<std::string> glosses;
        for (std::size_t at = slash + 2, next; (next = line.find('/', at)) != std::string::npos;
             at = next + 1)
            glosses.push_back(line.substr(at, next - at));
        std::size_t source = 0;
        for (const std::string& gloss : glosses) {
            // Pieces come from the entry's glosses in order, each a whole run of phrases.
            while (source < entry->glosses.size() && !IsWholePhrasesOf(gloss, entry->glosses[source]))
                source++;
            bool whole = source < entry->glosses.size() && gloss.size() <= kMaxGlossBytes;
            if (whole && gloss != entry->glosses[source]) split++;
            if (!whole || (BracketsBalance(entry->glosses[source]) && !BracketsBalance(gloss))) {
                failures++;
                ADD_FAILURE() << "a cut gloss \"" << gloss << "\" in " << line;
                break;
            }
        }
    }
    EXPECT_GT(fitted, 100000);
    EXPECT_GT(split, 1000);  // the splitting was used
}

}  // namespace
}  // namespace dicttool
