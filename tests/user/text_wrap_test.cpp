// Word wrapping of static text and help paragraphs, with a fixed 8-pixel font.
#include "platform/user/look/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::vector<std::string> Wrap(std::string_view text, int width) {
    std::vector<std::string> out;
    for (auto line :
         user::WrapText(text, width, [](std::string_view s) { return 8 * static_cast<int>(s.size()); }))
        out.emplace_back(line);
    return out;
}
}  // namespace

TEST(TextWrap, BreaksAtSpacesCutsLongWordsKeepsNewlines) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Wrap("Select Color Button then", 80), (V{"Select", "Color", "Button", "then"}));
    EXPECT_EQ(Wrap("ab cd ef", 40), (V{"ab cd", "ef"}));
    EXPECT_EQ(Wrap("abcdefghij", 32), (V{"abcd", "efgh", "ij"}));
    EXPECT_EQ(Wrap("one\n\ntwo", 80), (V{"one", "", "two"}));
    EXPECT_EQ(Wrap("x", 0), (V{"x"}));
    EXPECT_EQ(Wrap("", 80), (V{""}));
}

// An indented line keeps its indentation on every line it wraps into; an
// indentation too wide for the width is dropped rather than leave no room.
TEST(TextWrap, WrappedLinesKeepTheirIndentation) {
    using V = std::vector<std::string>;
    auto measure = [](std::string_view s) { return 8 * static_cast<int>(s.size()); };
    EXPECT_EQ(user::WrapKeepingIndent("  ab cd ef\nxy z", 56, measure), (V{"  ab cd", "  ef", "xy z"}));
    EXPECT_EQ(user::WrapKeepingIndent("   abcdefgh", 80, measure), (V{"   abcdefg", "   h"}));
    EXPECT_EQ(user::WrapKeepingIndent("      ab cd", 80, measure), (V{"ab cd"}));
    EXPECT_EQ(user::WrapKeepingIndent("a\n\n  ", 80, measure), (V{"a", "", "  "}));
}

// A paragraph of any length wraps in time close to linear in it: each line
// costs measures of a few times its own length, never of the rest of the
// paragraph again for every line it gives.
TEST(TextWrap, ALongParagraphCostsMeasuresOfAFewTimesItsLength) {
    std::string text;
    for (unsigned seed = 1; text.size() < 200000;) {
        seed = seed * 1103515245u + 12345u;
        text.append(1 + (seed >> 16) % 12, static_cast<char>('a' + seed % 26));
        text += ' ';
    }
    text.pop_back();
    std::size_t measured = 0;
    const auto lines = user::WrapText(text, 300, [&](std::string_view s) {
        measured += s.size();
        return 8 * static_cast<int>(s.size());
    });
    EXPECT_LE(measured, 16 * text.size()) << measured / text.size() << " times the text";
    std::string rejoined;
    for (auto line : lines) {
        EXPECT_LE(line.size(), 300u / 8) << line;
        rejoined += (rejoined.empty() ? "" : " ") + std::string(line);
    }
    EXPECT_TRUE(rejoined == text) << "the lines are not the text broken at spaces";
}
