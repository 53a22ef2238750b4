// The list of the words shown last and its file's form: the newest first,
// each word once, twenty at most; and a text read back only when it is
// exactly what the program writes.
#include "recent_words/recent_words.h"

#include <gtest/gtest.h>

#include <string>

#include "recent_words/recent_entries.h"

namespace {

// The list and its changed flag are globals shared by all tests, so both are reset before each
// one. Headword() does not look at the count; callers pass an index below it.
class RecentWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        recentWords.count = 0;
        recentWordsChanged = 0;
    }
    static std::string Headword(int i) { return recentWords.entries[i].headword; }
};

TEST_F(RecentWordsTest, KeepsTheNewestTwentyEachOnce) {
    // Words 0 to 24 are shown, so index 0 holds 24, index 19 holds 24 - 19 = 5, and words 0 to 4
    // are gone.
    for (int n = 0; n < 25; ++n) ASSERT_EQ(RememberNumbered(n), 1);
    EXPECT_TRUE(recentWordsChanged);
    ASSERT_EQ(recentWords.count, kRecentWordCount);
    EXPECT_EQ(Headword(0), NumberedEntry(24).headword);
    EXPECT_EQ(Headword(19), NumberedEntry(5).headword);

    // A word shown again moves to the front rather than standing twice.
    ASSERT_EQ(RememberNumbered(10), 1);
    EXPECT_EQ(recentWords.count, kRecentWordCount);
    EXPECT_EQ(Headword(0), NumberedEntry(10).headword);
    EXPECT_EQ(Headword(1), NumberedEntry(24).headword);
    int tens = 0;
    // Counts the places where word 10 stands; a move that left the old copy behind would give 2.
    for (int i = 0; i < recentWords.count; ++i) tens += Headword(i) == NumberedEntry(10).headword;
    EXPECT_EQ(tens, 1);
    // Word 10 stood at index 14, so only the entries ahead of it shift down by one. Nothing drops
    // off the end, and word 5 stays last.
    EXPECT_EQ(Headword(19), NumberedEntry(5).headword);
}

TEST_F(RecentWordsTest, AnEntryItsLineWouldNotGiveBackIsNotKept) {
    EntryRecord odd = EntryOf("猫 [ねこ] /(n) cat/");
    // The file holds one entry to a line, so a line break inside the headword would split the
    // entry when it is read back.
    std::snprintf(odd.headword, sizeof odd.headword, "two\nlines");  // a line without a space
    EXPECT_EQ(RememberEntry(&odd), 0);
    EntryRecord blank{};
    EXPECT_EQ(RememberEntry(&blank), 0);
    EXPECT_EQ(recentWords.count, 0);
    // A refused entry must not mark the list as changed either.
    EXPECT_FALSE(recentWordsChanged);
}

TEST_F(RecentWordsTest, TheFilesTextReadsBackAsItWasWritten) {
    // The doubled slash in the third entry has to come back as it is: the written text must match
    // the parsed line exactly.
    const EntryRecord entries[] = {EntryOf("先生 [せんせい] /(n) teacher/master/doctor/"),
                                   EntryOf("コーヒー [こーひー] /(n) coffee/"),
                                   EntryOf("猫 [ねこ] //(n) cat/")};
    for (const EntryRecord& e : entries) ASSERT_EQ(RememberEntry(&e), 1);
    char text[kRecentFileLimit];
    const int length = FormatRecentWords(&recentWords, text, sizeof text);
    // The returned length covers the whole text, header included. The entries come out in the
    // reverse of the order they were remembered, since the newest is first.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)),
              std::string(kRecentFileHeader) + "\n" +
                  Euc("猫 [ねこ] //(n) cat/\nコーヒー [こーひー] /(n) coffee/\n" +
                      std::string("先生 [せんせい] /(n) teacher/master/doctor/\n")));
    RecentWords back{};
    ASSERT_EQ(ParseRecentWords(text, length, &back), 1);
    ASSERT_EQ(back.count, 3);
    for (int i = 0; i < 3; ++i) {
        // Index 0 of the list read back is the last entry remembered, hence 2 - i.
        const EntryRecord& want = entries[2 - i];
        EXPECT_STREQ(back.entries[i].headword, want.headword);
        EXPECT_STREQ(back.entries[i].reading, want.reading);
        ASSERT_EQ(back.entries[i].glossCount, want.glossCount);
        for (int g = 0; g < want.glossCount; ++g) EXPECT_STREQ(back.entries[i].glosses[g], want.glosses[g]);
    }
    // The first two lines alone take 21 + 33 = 54 bytes in EUC-JP, so 40 cannot hold the list. The
    // answer is -1, not a shortened list.
    EXPECT_EQ(FormatRecentWords(&recentWords, text, 40), -1) << "a list that does not fit";
}

TEST_F(RecentWordsTest, AnyOtherTextIsNoListAtAll) {
    const std::string header = std::string(kRecentFileHeader) + "\n";
    const std::string line = Euc("猫 [ねこ] /(n) cat/") + "\n";
    // Each row is written by FormatEntryLine under the right header, which leaves the number of
    // words as the only thing wrong.
    std::string twentyOne = header;
    for (int n = 0; n < 21; ++n) {
        char row[kHeadwordSize + 32];
        const EntryRecord e = NumberedEntry(n);
        FormatEntryLine(&e, row, sizeof row);
        twentyOne += std::string(row) + "\n";
    }
    // Each text departs from the written form in one respect, so that a case fails for its own
    // reason. The NUL case gives its length, 8, because a plain literal would end at the NUL.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another header", "Sunaro recent words 2\n" + line},
        {"a header without its line end", kRecentFileHeader},
        {"a last line without its line end", header + line.substr(0, line.size() - 1)},
        {"an empty line", header + "\n" + line},
        {"CR LF line ends", header.substr(0, header.size() - 1) + "\r\n" + line},
        {"a line spelled otherwise", header + Euc("猫  [ねこ]  /(n) cat/\n")},
        {"a line the parser cuts short", header + Euc("猫 [ねこ] /(n) cat\n")},
        {"a NUL", header + std::string("a /b\0c/\n", 8)},
        {"a line longer than any entry", header + "x /" + std::string(900, 'y') + "/\n"},
        {"twenty-one words", twentyOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecentWords list{};
        // A count left from before must be cleared when the text is refused, so no caller sees old
        // entries.
        list.count = 5;
        EXPECT_EQ(ParseRecentWords(c.text.data(), static_cast<int>(c.text.size()), &list), 0);
        EXPECT_EQ(list.count, 0);
    }
    RecentWords none{};
    // The header alone is a valid list of no words, unlike the text with nothing in it, which is
    // refused above.
    EXPECT_EQ(ParseRecentWords(header.data(), static_cast<int>(header.size()), &none), 1) << "an empty list";
    EXPECT_EQ(none.count, 0);
}

}  // namespace
