// Lines drawn from the default glyph file and the system font, compared
// pixel for pixel with the PNGs in tests/golden: ASCII with tabs, kana,
// Jouyou and non-Jouyou kanji with the colour setting on and off, and a
// line that runs past the column limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/gdi/gdi.h"
#include "render/euc_jp.h"
#include "render/glyph_cache.h"
#include "render/glyph_fixture.h"
#include "render/japanese_line.h"
#include "settings/settings.h"
#include "support/golden.h"

namespace {

using render_test::Canvas;
using render_test::EucJp;

constexpr int kWidth = 640;
constexpr int kHeight = 20;
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGlyphInk = RGB(0x00, 0x00, 0x80);
constexpr BYTE kNonJoyoIndex = 12;

class GoldenLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlyphCache();
        render_test::UseFontFolder(SUNARO_BUILD_DATA);
        ASSERT_EQ(LoadGlyphFont(), 1) << "the build makes " SUNARO_BUILD_DATA "/lujis16.fnt";
        savedFlag_ = JoyoFlag;
        savedNonJoyo_ = Settings.NonJoyo;
        Settings.NonJoyo = kNonJoyoIndex;
    }
    void TearDown() override {
        ResetGlyphCache();
        FontFolder[0] = '\0';
        JoyoFlag = savedFlag_;
        Settings.NonJoyo = savedNonJoyo_;
    }

    // Draws the line on white paper, black single-byte text on a
    // transparent background as the popup does, and compares.
    static void ExpectGolden(const char* name, int x, const std::string& text, BYTE joyoFlag) {
        JoyoFlag = joyoFlag;
        Canvas canvas(kWidth, kHeight);
        RECT all{0, 0, kWidth, kHeight};
        HBRUSH paper = CreateSolidBrush(kPaper);
        FillRect(canvas.dc(), &all, paper);
        DeleteObject(paper);
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextColor(canvas.dc(), RGB(0, 0, 0));
        DrawJapaneseLine(canvas.dc(), x, 2, text.c_str(), kGlyphInk);
        EXPECT_GOLDEN(canvas.surface(), name);
    }

    BYTE savedFlag_ = 0;
    BYTE savedNonJoyo_ = 0;
};

TEST_F(GoldenLineTest, AsciiWithTabs) {
    ExpectGolden("render_ascii_tabs", 4, "Tab\tstops\tevery 8 columns:\t|\tx=4", 1);
}

TEST_F(GoldenLineTest, Kana) {
    ExpectGolden("render_kana", 0, EucJp("ひらがな　カタカナ、ー。ぁゃゎヴヵヶ ABC"), 1);
}

// 唖, 弌, 熙 and 俺 are not in the 1981 list; 亜, 漢, 字 and 腕 are.
TEST_F(GoldenLineTest, NonJoyoKanjiColouredWhenOn) {
    ExpectGolden("render_joyo_on", 0, EucJp("亜唖 漢字 熙 腕 弌 俺 かな"), 1);
}

TEST_F(GoldenLineTest, NonJoyoKanjiPlainWhenOff) {
    ExpectGolden("render_joyo_off", 0, EucJp("亜唖 漢字 熙 腕 弌 俺 かな"), 0);
}

TEST_F(GoldenLineTest, LinePastTheColumnLimit) {
    std::string text = EucJp("日本語");
    for (int i = 0; text.size() < 100; ++i) text += static_cast<char>('a' + i % 26);
    ExpectGolden("render_column_limit", 16, text, 1);
}

}  // namespace
