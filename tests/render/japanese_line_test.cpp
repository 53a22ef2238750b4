// The mixed-text line: grid, tabs, the column limit, bytes that do not form
// a valid character, the non-Jouyou colour and an unloaded glyph font. Each
// line is compared with the same characters put down one by one.
#include "render/japanese_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi.h"
#include "render/euc_jp.h"
#include "render/glyph_cache.h"
#include "render/glyph_fixture.h"
#include "render/glyph_index.h"
#include "settings/settings.h"

namespace {

using render_test::Canvas;
using render_test::EucJp;

constexpr COLORREF kGlyphInk = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kTextInk = RGB(0x00, 0xFF, 0x00);
constexpr COLORREF kCellBack = RGB(0xFF, 0xFF, 0xFF);
constexpr int kWidth = 640;

// Single-byte text in a colour of its own on an opaque cell, so that even a
// space leaves a mark where it was put.
void PrepareText(HDC dc) {
    SetTextColor(dc, kTextInk);
    SetBkColor(dc, kCellBack);
    SetBkMode(dc, OPAQUE);
}

class JapaneseLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlyphCache();
        const std::string folder = render_test::ScratchFolder();
        render_test::WriteGlyphFile(folder + "/lujis16.fnt");
        render_test::UseFontFolder(folder);
        ASSERT_EQ(LoadGlyphFont(), 1);
        savedFlag_ = JoyoFlag;
        savedNonJoyo_ = Settings.NonJoyo;
        JoyoFlag = 1;
        Settings.NonJoyo = 12;
    }
    void TearDown() override {
        ResetGlyphCache();
        FontFolder[0] = '\0';
        JoyoFlag = savedFlag_;
        Settings.NonJoyo = savedNonJoyo_;
    }

    // Draws the line on a fresh canvas; `put` draws the expected picture on
    // another; the two must match pixel for pixel.
    template <class Put>
    void ExpectLine(int x, const std::string& text, int expectedEnd, Put put) {
        SCOPED_TRACE(testing::Message() << "line of " << text.size() << " bytes at x = " << x);
        Canvas actual(kWidth, 16);
        Canvas expected(kWidth, 16);
        PrepareText(actual.dc());
        PrepareText(expected.dc());
        EXPECT_EQ(DrawJapaneseLine(actual.dc(), x, 0, text.c_str(), kGlyphInk), expectedEnd);
        put(expected.dc());
        int differing = 0;
        int first = -1;
        for (int y = 0; y < 16; ++y) {
            for (int px = 0; px < kWidth; ++px) {
                if (actual.surface().at(px, y) == expected.surface().at(px, y)) continue;
                if (differing++ == 0) first = px;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels differ from x = " << first;
    }

    BYTE savedFlag_ = 0;
    BYTE savedNonJoyo_ = 0;
};

void Put(HDC dc, int x, const char* one) {
    TextOut(dc, x, 0, one, 1);
}

TEST_F(JapaneseLineTest, EmptyTextDrawsNothing) {
    ExpectLine(24, "", 24, [](HDC) {});
}

TEST_F(JapaneseLineTest, TabsFillToTheNextEighthColumnFromTheLineStart) {
    ExpectLine(0, "A\tB", 72, [](HDC dc) {
        Put(dc, 0, "A");
        for (int x = 8; x <= 56; x += 8) Put(dc, x, " ");
        Put(dc, 64, "B");
    });
    ExpectLine(0, "\t", 64, [](HDC dc) {
        for (int x = 0; x < 64; x += 8) Put(dc, x, " ");
    });
    ExpectLine(12, "\tA", 84, [](HDC dc) {
        for (int x = 12; x < 76; x += 8) Put(dc, x, " ");
        Put(dc, 76, "A");
    });
    // A kanji counts two columns towards the next stop.
    ExpectLine(0, EucJp("亜") + "\tB", 72, [](HDC dc) {
        DrawGlyph16(dc, 0, 0, JisToGlyphIndex(0x3021), kGlyphInk);
        for (int x = 16; x <= 56; x += 8) Put(dc, x, " ");
        Put(dc, 64, "B");
    });
}

TEST_F(JapaneseLineTest, OnlyBytesBeforeColumn74AreDrawn) {
    ExpectLine(16, std::string(100, 'a'), 592, [](HDC dc) {
        for (int i = 0; i < 72; ++i) Put(dc, 16 + 8 * i, "a");
    });
    const std::string kanji = EucJp("亜");
    ExpectLine(16, std::string(71, 'a') + kanji, 600, [](HDC dc) {
        for (int i = 0; i < 71; ++i) Put(dc, 16 + 8 * i, "a");
        DrawGlyph16(dc, 584, 0, JisToGlyphIndex(0x3021), kGlyphInk);
    });
    ExpectLine(16, std::string(72, 'a') + kanji, 592, [](HDC dc) {
        for (int i = 0; i < 72; ++i) Put(dc, 16 + 8 * i, "a");
    });
    // A TAB is one byte however many columns it fills.
    ExpectLine(0, "\t" + std::string(80, 'b'), 64 + 73 * 8, [](HDC dc) {
        for (int x = 0; x < 64; x += 8) Put(dc, x, " ");
        for (int i = 0; i < 73; ++i) Put(dc, 64 + 8 * i, "b");
    });
}

TEST_F(JapaneseLineTest, LeadByteTakesTheNextByteWhateverItIs) {
    // Lead byte 0xB0 names a kanji row, and no kanji of the list: the
    // default glyph comes in the non-Jouyou colour.
    const COLORREF nonJoyo = PaletteColor(Settings.NonJoyo);
    ExpectLine(0, "A\xB0", 24, [&](HDC dc) {
        Put(dc, 0, "A");
        DrawGlyph16(dc, 8, 0, kGlyphOutOfRange, nonJoyo);
    });
    ExpectLine(0,
               "\xB0"
               "A",
               16, [&](HDC dc) { DrawGlyph16(dc, 0, 0, kGlyphOutOfRange, nonJoyo); });
    // 0x8F pairs with one byte (a row below 0x21: no glyph); the third
    // starts a new character, completed by the closing NUL.
    ExpectLine(0, "\x8F\xA1\xA2", 32, [](HDC dc) { DrawGlyph16(dc, 16, 0, kGlyphOutOfRange, kGlyphInk); });
    // The ideographic space draws the blank record, not the first symbol.
    ExpectLine(0, EucJp("\u3000"), 16,
               [](HDC dc) { DrawGlyph16(dc, 0, 0, kGlyphIdeographicSpace, kGlyphInk); });
}

TEST_F(JapaneseLineTest, NonJoyoKanjiTakeTheirColourOnlyWhenTheSettingIsOnByItsList) {
    const struct {
        const char* utf8;
        BYTE flag;
        bool nonJoyoColour;
    } cases[] = {
        {"亜", 1, false},
        {"唖", 1, true},
        {"弌", 1, true},
        {"あ", 1, false},
        {"ア", 1, false},
        {"亜", 0, false},
        {"唖", 0, false},
        {"弌", 0, false},
        {"あ", 0, false},
        // Joyo = 2: the list of 2010, which took 誰 in and 勺 out
        {"誰", 1, true},
        {"誰", 2, false},
        {"勺", 1, false},
        {"勺", 2, true},
        {"唖", 2, true},
    };
    for (const auto& c : cases) {
        JoyoFlag = c.flag;
        Canvas canvas(32, 16);
        DrawJapaneseLine(canvas.dc(), 0, 0, EucJp(c.utf8).c_str(), kGlyphInk);
        const COLORREF want = c.nonJoyoColour ? PaletteColor(Settings.NonJoyo) : kGlyphInk;
        int inked = 0;
        for (gdi::Pixel p : canvas.surface().pixels()) {
            if (p == 0) continue;
            ++inked;
            EXPECT_EQ(p, gdi::ToPixel(want)) << c.utf8 << " flag " << int{c.flag};
        }
        EXPECT_GT(inked, 0) << c.utf8;
    }
}

TEST_F(JapaneseLineTest, NonJoyoColourOutsideThePaletteIsLookedUpSafely) {
    Settings.NonJoyo = 0xF3;  // only a hand-edited INI file holds this
    Canvas canvas(16, 16);
    DrawJapaneseLine(canvas.dc(), 0, 0, EucJp("唖").c_str(), kGlyphInk);
    EXPECT_EQ(canvas.surface().at(0, 1), gdi::ToPixel(PaletteColor(0xF3)));  // record 1411 inks column 0
}

TEST_F(JapaneseLineTest, GlyphColourLeavesSingleByteTextInTheTextColour) {
    ExpectLine(0, "x" + EucJp("亜") + "y", 32, [](HDC dc) {
        Put(dc, 0, "x");
        DrawGlyph16(dc, 8, 0, JisToGlyphIndex(0x3021), kGlyphInk);
        Put(dc, 24, "y");
    });
}

TEST_F(JapaneseLineTest, UnloadedFontLeavesGapsOfTheRightWidth) {
    ResetGlyphCache();
    ExpectLine(0, "A" + EucJp("亜あ") + "B", 48, [](HDC dc) {
        Put(dc, 0, "A");
        Put(dc, 40, "B");
    });
}

}  // namespace
