// Parsing dictionary lines into the entry record: the line format, the gloss
// rules, fields cut at a whole character, and malformed input of any kind.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dictionary/entry_record.h"
#include "record_checks.h"

namespace {

// EUC-JP: 漢字 and its reading かんじ, and one two-byte character.
#define KANJI "\xB4\xC1\xBB\xFA"
// A macro rather than a constant, so that the compiler joins it to the literals beside it: KANJI "
// [" KANJI_READING "]" becomes one string. Three characters, six bytes.
#define KANJI_READING "\xA4\xAB\xA4\xF3\xA4\xB8"
// Two bytes per character, so repeating it puts a field's limit either between two characters or
// in the middle of one.
const std::string kWide = "\xA4\xA2";  // あ

// An owned copy of a parsed record, which lets a case state its whole result as one initializer.
// The gloss count is not held apart: it is the size of `glosses`.
struct Entry {
    std::string headword;
    std::string reading;
    std::vector<std::string> glosses;
};

// The record is filled with 'x' first, so a field that the parser leaves unset or unterminated
// shows up as junk instead of passing as empty. Only the first glossCount glosses are copied; what
// the later slots hold is not compared.
Entry Parse(const std::string& line) {
    EntryRecord record;
    std::memset(&record, 'x', sizeof record);
    EXPECT_EQ(ParseEntryLine(line.c_str(), &record), 1);
    EXPECT_TRUE(RecordIsSound(record));
    Entry e{record.headword, record.reading, {}};
    for (int g = 0; g < record.glossCount; g++) e.glosses.emplace_back(record.glosses[g]);
    return e;
}

void ExpectEntry(const Entry& actual, const Entry& expected) {
    EXPECT_EQ(actual.headword, expected.headword);
    EXPECT_EQ(actual.reading, expected.reading);
    EXPECT_EQ(actual.glosses, expected.glosses);
}

struct LineCase {
    const char* name;
    std::string line;
    Entry expected;
};

// Each field starts from its own delimiter. In "a /x/y^more/z/" the slash closes x, but y runs
// into '^', which drops y and ends the list, so z is not read either. A CR ends the list only
// straight after a closing slash; within an unclosed gloss it is kept as text.
TEST(ParseEntryLine, LineFormatAndGlossRules) {
    const LineCase cases[] = {
        {"typical line",
         KANJI " [" KANJI_READING "] /kanji/Chinese character/\n",
         {KANJI, KANJI_READING, {"kanji", "Chinese character"}}},
        {"CR LF ends the list",
         KANJI " [" KANJI_READING "] /kanji/Chinese character/\r\n",
         {KANJI, KANJI_READING, {"kanji", "Chinese character"}}},
        {"kana headword, no reading", KANJI_READING " /kanji/\n", {KANJI_READING, "", {"kanji"}}},
        {"two spaces before the bracket", KANJI "  [" KANJI_READING "] /kanji/\n", {KANJI, "", {"kanji"}}},
        {"leading spaces dropped, trailing kept", "a /  one /   two/\n", {"a", "", {"one ", "two"}}},
        {"empty gloss counted", "a /x//y/\n", {"a", "", {"x", "", "y"}}},
        {"space before the line end is an empty gloss", "a /x/ \n", {"a", "", {"x", ""}}},
        {"unclosed last gloss", "a /x/y\n", {"a", "", {"x", "y"}}},
        {"unclosed last gloss keeps its CR", "a /x/y\r\n", {"a", "", {"x", "y\r"}}},
        {"unclosed gloss at the end of the text", "a /x/y", {"a", "", {"x", "y"}}},
        {"'^' after a closing slash", "a /x/y/^more/z/\n", {"a", "", {"x", "y"}}},
        {"gloss cut short by '^' not counted", "a /x/y^more/z/\n", {"a", "", {"x"}}},
        {"'^' before the first gloss", "a [b] /^x/\n", {"a", "b", {}}},
        {"ten glosses at most",
         "a /1/2/3/4/5/6/7/8/9/10/11/12/\n",
         {"a", "", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}},
        {"text before the first slash skipped", "a [b] (P) x /g/\n", {"a", "b", {"g"}}},
        {"empty text", "", {"", "", {}}},
        {"no space: all headword", "abc/def/\n", {"abc/def/\n", "", {}}},
        {"text ends after the space", "a ", {"a", "", {}}},
        {"reading without ']'", "a [bc /x/\n", {"a", "bc /x/\n", {}}},
        {"text ends after the reading", "a [b]", {"a", "b", {}}},
        {"no slash", "a [b] c\n", {"a", "b", {}}},
        {"slash at the end of the text", "a /", {"a", "", {}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEntry(Parse(c.line), c.expected);
    }
}

// `n` counts copies, not bytes: Repeat(kWide, 60) is 120 bytes long. Zero copies give the empty
// string.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

// An overlong field keeps what fits in whole characters; the rest of it is
// passed over, and the next field is read from its own delimiter.
TEST(ParseEntryLine, OverlongFieldsCutAtWholeCharacters) {
    // Both are longer than the field they go into: a headword holds 119 bytes of text, a reading
    // or gloss 59. Sixty wide characters take 120 bytes, so 59 of them (118 bytes) are kept and
    // one byte stays unused; with a leading 'a' the same 59 fill all 119. For the shorter fields
    // the sums are 29 * 2 = 58, and 59 with a leading 'x'.
    const std::string a130(130, 'a'), g70(70, 'g');
    const LineCase cases[] = {
        {"ascii headword", a130 + " [r] /g/\n", {std::string(119, 'a'), "r", {"g"}}},
        {"wide headword of 120 bytes", Repeat(kWide, 60) + " [r] /g/\n", {Repeat(kWide, 59), "r", {"g"}}},
        {"headword filling 119 bytes",
         "a" + Repeat(kWide, 60) + " [r] /g/\n",
         {"a" + Repeat(kWide, 59), "r", {"g"}}},
        {"headword cut without a space", a130, {std::string(119, 'a'), "", {}}},
        {"wide reading", "h [" + Repeat(kWide, 31) + "] /g/\n", {"h", Repeat(kWide, 29), {"g"}}},
        {"reading filling 59 bytes",
         "h [x" + Repeat(kWide, 31) + "] /g/\n",
         {"h", "x" + Repeat(kWide, 29), {"g"}}},
        {"reading with a slash past the cut",
         "h [" + std::string(59, 'r') + "/x/] /g/\n",
         {"h", std::string(59, 'r'), {"g"}}},
        {"ascii gloss", "h /" + g70 + "/next/\n", {"h", "", {std::string(59, 'g'), "next"}}},
        {"wide gloss", "h /" + Repeat(kWide, 30) + "/next/\n", {"h", "", {Repeat(kWide, 29), "next"}}},
        {"gloss filling 59 bytes",
         "h /x" + Repeat(kWide, 30) + "/next/\n",
         {"h", "", {"x" + Repeat(kWide, 29), "next"}}},
        {"cut gloss to the end of the text", "h /" + g70, {"h", "", {std::string(59, 'g')}}},
        {"cut gloss ending in '^'", "h /x/" + g70 + "^/y/\n", {"h", "", {"x"}}},
        {"cut gloss with CR LF", "h /" + g70 + "\r\n", {"h", "", {std::string(59, 'g')}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEntry(Parse(c.line), c.expected);
    }
}

// Lone lead bytes, missing delimiters, megabyte lines and random bytes: the
// record stays within its fields (the guard after it is never touched).
TEST(ParseEntryLine, MalformedInputStaysWithinTheRecord) {
    // A char array needs no alignment padding, so the guard starts at the first byte after the
    // record and catches a write that runs off its end.
    struct Guarded {
        EntryRecord record;
        unsigned char guard[64];
    };
    // The fill has no zero byte, so terminators in the record must come from the parser. ASSERT_EQ
    // leaves just this lambda: one damaged guard byte is reported per line, and the remaining
    // lines are still checked.
    auto check = [](const std::string& line) {
        Guarded g;
        std::memset(&g, 0x5A, sizeof g);
        ParseEntryLine(line.c_str(), &g.record);
        EXPECT_TRUE(RecordIsSound(g.record));
        for (unsigned char b : g.guard) ASSERT_EQ(b, 0x5A);
    };

    // A lead byte stands right before the end of the text or a delimiter, where stepping two bytes
    // at once would jump over it.
    const std::string lone[] = {"\xA4",
                                "\xA4 ",
                                "a \xA4",
                                "a [\xA4",
                                "a [\xA4]",
                                "a [b] /\xA4",
                                "a /\xA4/\xA4\n",
                                "\xFF\xFF\xFF /\xFF",
                                "a [" + std::string(200, '\xA4')};
    for (const std::string& line : lone) check(line);

    // Of these fills, only the spaces get past the headword, since a line without a space is all
    // headword. The prefixed lines after the loop bring the same length to the reading, to one
    // gloss and to a list of 524288 glosses.
    const char megabyteFills[] = {'a', '\xA4', ' ', '/', '['};
    for (char fill : megabyteFills) check(std::string(1 << 20, fill));
    check("a [" + std::string(1 << 20, 'r'));
    check("a /" + std::string(1 << 20, 'g'));
    check("a /" + Repeat("x/", 1 << 19));

    // Random lines over an alphabet rich in delimiters and lead bytes.
    const char alphabet[] = " []/^\r\nab\xA4\xA2\xB4\xFF\x80";
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 random(2024);
    for (int i = 0; i < 20000; i++) {
        std::string line(random() % 700, ' ');
        // The literal's own terminator is left out of the choice; a zero byte would end the line
        // early for the parser, which gets only a C string.
        for (char& c : line) c = alphabet[random() % (sizeof alphabet - 1)];
        check(line);
    }
}

// The text is a writable array, so a terminator written into it during parsing would show in the
// comparison with the copy taken before. The record here is the shared currentEntry, which stays
// filled after the test.
TEST(ParseEntryLine, LeavesTheTextUnchangedAndFillsCurrentEntry) {
    char text[] = KANJI " [" KANJI_READING "] /kanji/\n";
    const std::string before = text;
    ParseEntryLine(text, &currentEntry);
    EXPECT_EQ(std::string(text), before);
    EXPECT_STREQ(currentEntry.headword, KANJI);
    EXPECT_EQ(currentEntry.glossCount, 1);
}

}  // namespace
