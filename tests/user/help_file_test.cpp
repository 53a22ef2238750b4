// The help file format: topics, the index, paragraphs, errors, text conversion.
#include <gtest/gtest.h>

#include "platform/user/help/help.h"

using user::help::HelpFile;

TEST(HelpFileParse, TopicsIndexAndParagraphs) {
    HelpFile h;
    std::string error;
    // CR LF and bare LF line ends are mixed on purpose. The last topic has no text and the largest
    // 32-bit number, and both are accepted.
    ASSERT_TRUE(
        user::help::ParseHelpText("# comment\r\n"
                                  "@topic 600 Configuration\r\n"
                                  "First line\r\n"
                                  "joined.\r\n"
                                  "\r\n"
                                  "Second.\n"
                                  "  kept apart\n"
                                  "@index Contents\n"
                                  "Welcome.\n"
                                  "@topic 4294967295 Last\n",
                                  h, error))
        << error;
    ASSERT_EQ(h.topics.size(), 3u);
    EXPECT_EQ(h.index, 1u);
    EXPECT_EQ(h.topics[1].title, "Contents");
    const auto* t = h.find(600);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->title, "Configuration");
    // A plain line joins the one before it with a space, and an empty line ends the paragraph. An
    // indented line stays in the paragraph but keeps its line break and its leading blanks.
    EXPECT_EQ(t->paragraphs, (std::vector<std::string>{"First line joined.", "Second.\n  kept apart"}));
    EXPECT_NE(h.find(4294967295u), nullptr);
    EXPECT_EQ(h.find(0), nullptr);  // the index has no context number
    EXPECT_EQ(h.find(601), nullptr);
}

TEST(HelpFileParse, WithoutIndexTheFirstTopicIsTheIndexAndKeepsItsContext) {
    HelpFile h;
    std::string error;
    ASSERT_TRUE(user::help::ParseHelpText("@topic 7 Seven\ntext\n@topic 8 Eight\n", h, error));
    EXPECT_EQ(h.index, 0u);
    EXPECT_TRUE(h.topics[0].isIndex);
    // The result points into the topics vector itself, so it lasts only as long as that vector is
    // left unchanged.
    EXPECT_EQ(h.find(7), &h.topics[0]);
}

TEST(HelpFileParse, MalformedFilesAreRefusedWithAReason) {
    // The first two hold no topic at all. The next three have a bad number: a word, a value above
    // 4294967295, and digits followed by a letter. The last names a second index.
    const char* bad[] = {"",
                         "# only a comment\n",
                         "@topic six Title\n",
                         "@topic 99999999999 Big\n",
                         "@topic 5x Title\n",
                         "@index A\n@index B\n"};
    for (const char* text : bad) {
        HelpFile h;
        // A fresh string each round, so that a reason left by an earlier text cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(user::help::ParseHelpText(text, h, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(HelpFileLoad, MissingFileNamesThePath) {
    HelpFile h;
    std::string error;
    EXPECT_FALSE(user::help::LoadHelpFile("/nonexistent/dir/Help.hlp", h, error));
    EXPECT_EQ(error, "Cannot open help file /nonexistent/dir/Help.hlp.");
}

TEST(HelpText, Utf8BecomesLatin1OrQuestionMarks) {
    // The two UTF-8 bytes of U+00E9 become the single byte E9, so the result can be shorter than
    // the input.
    EXPECT_EQ(user::help::ToLatin1("caf\xC3\xA9"), "caf\xE9");
    // A whole character outside Latin-1 gives one question mark for its three bytes, while stray
    // bytes give one each.
    EXPECT_EQ(user::help::ToLatin1("\xE6\x97\xA5 x"), "? x");  // a kanji
    EXPECT_EQ(user::help::ToLatin1("a\xC3"), "a?");            // cut short
    EXPECT_EQ(user::help::ToLatin1("\x80\x80z"), "??z");       // stray continuation bytes
}
