// Text in the three built-in fonts: glyphs in the text colour, cell
// backgrounds only in OPAQUE mode, the default glyph for bytes a font lacks,
// extents, ink widths and metrics, and a golden image of a sample in each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/tiny_canvas.h"
#include "support/golden.h"

namespace {

using namespace gdi_test;

struct Ink {
    int count = 0;
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
};

Ink InkOf(TinyCanvas& c, COLORREF colour) {
    Ink ink;
    for (int y = 0; y < c.surface().height(); ++y) {
        for (int x = 0; x < c.surface().width(); ++x) {
            if (c.surface().at(x, y) != gdi::ToPixel(colour)) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

struct FontCase {
    const char* name;
    HFONT font;
    int height, ascent, average, weight;
    bool fixed;
};

// The system font and "Helv" 8 with the metrics of the platform's own at 96
// DPI; the fixed font in 8 x 16 cells.
std::vector<FontCase> Fonts() {
    return {
        {"System", HFONT(GetStockObject(SYSTEM_FONT)), 16, 13, 7, 700, false},
        {"Helv", gdi::DialogFont(), 13, 11, 6, 400, false},
        {"Fixed", HFONT(GetStockObject(SYSTEM_FIXED_FONT)), 16, 14, 8, 400, true},
    };
}

int Extent(HDC dc, std::string_view text) {
    return LOWORD(GetTextExtent(dc, text.data(), static_cast<int>(text.size())));
}

// Grey paper, so both the white background of OPAQUE and its absence show.
void GreyPaper(TinyCanvas& c) {
    const RECT all{0, 0, c.surface().width(), c.surface().height()};
    FillRect(c.dc(), &all, HBRUSH(GetStockObject(GRAY_BRUSH)));
}

TEST(TextTest, OpaqueFillsTheCellsAndTransparentLeavesThePaper) {
    TinyCanvas opaque(20, 18), clear(20, 18);
    const int width = Extent(opaque.dc(), "AB");
    ASSERT_LE(width, 18);
    for (TinyCanvas* c : {&opaque, &clear}) {
        GreyPaper(*c);
        SetTextColor(c->dc(), kRed);
        SetBkColor(c->dc(), kWhite);
        if (c == &clear) SetBkMode(c->dc(), TRANSPARENT);
        EXPECT_TRUE(TextOut(c->dc(), 1, 1, "AB", 2));
    }
    // The same ink in both, all of it inside the two cells at (1, 1).
    const Ink ink = InkOf(opaque, kRed);
    EXPECT_GT(ink.count, 20);
    EXPECT_GE(ink.minX, 1);
    EXPECT_LE(ink.maxX, width);
    EXPECT_GE(ink.minY, 1);
    EXPECT_LE(ink.maxY, 16);
    EXPECT_EQ(InkOf(clear, kRed).count, ink.count);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inCells = x >= 1 && x < 1 + width && y >= 1 && y < 17;
            const gdi::Pixel o = opaque.surface().at(x, y), t = clear.surface().at(x, y);
            if (o == gdi::ToPixel(kRed)) {
                EXPECT_EQ(t, o) << x << "," << y;
                continue;
            }
            EXPECT_EQ(o, gdi::ToPixel(inCells ? kWhite : kGrey)) << x << "," << y;
            EXPECT_EQ(t, gdi::ToPixel(kGrey)) << x << "," << y;
        }
    }
}

// Bit order and placement: the stem of an L is at the left and its foot at
// the bottom; an underscore sits low in the cell and a caret high.
TEST(TextTest, GlyphsAreNeitherMirroredNorFlipped) {
    for (const FontCase& f : Fonts()) {
        SCOPED_TRACE(f.name);
        TEXTMETRIC tm{};
        struct Probe {
            char ch;
            Ink ink;
        } probes[] = {{'L', {}}, {'_', {}}, {'^', {}}};
        for (Probe& p : probes) {
            TinyCanvas c(16, 16);
            SelectObject(c.dc(), f.font);
            GetTextMetrics(c.dc(), &tm);
            TextOut(c.dc(), 0, 0, &p.ch, 1);
            SelectObject(c.dc(), HFONT(GetStockObject(SYSTEM_FONT)));
            p.ink = InkOf(c, kBlack);
            ASSERT_GT(p.ink.count, 0) << p.ch;
        }
        const Ink& l = probes[0].ink;
        EXPECT_LT(l.minX, tm.tmAveCharWidth / 2);
        EXPECT_GE(l.maxY, tm.tmAscent - 3);
        EXPECT_GE(probes[1].ink.minY, tm.tmAscent - 1) << "underscore low";
        EXPECT_LT(probes[2].ink.maxY, tm.tmAscent * 3 / 4) << "caret high";
    }
}

TEST(TextTest, AByteTheFontLacksDrawsItsDefaultCharacter) {
    TEXTMETRIC tm{};
    TinyCanvas missing(16, 16), fallback(16, 16);
    GetTextMetrics(missing.dc(), &tm);
    const char lacking = static_cast<char>(0x80);  // no glyph in an ISO 8859-1 font
    const char substitute = static_cast<char>(tm.tmDefaultChar);
    SetBkColor(missing.dc(), kRed);
    SetBkColor(fallback.dc(), kRed);
    TextOut(missing.dc(), 0, 0, &lacking, 1);
    TextOut(fallback.dc(), 0, 0, &substitute, 1);
    EXPECT_EQ(missing.surface().pixels(), fallback.surface().pixels());
    EXPECT_EQ(Extent(missing.dc(), std::string_view(&lacking, 1)),
              Extent(missing.dc(), std::string_view(&substitute, 1)));
}

TEST(TextTest, TextClipsToTheClipRectangle) {
    TinyCanvas c(24, 16, POINT{0, 0}, RECT{4, 2, 12, 10});
    SetBkColor(c.dc(), kRed);
    TextOut(c.dc(), 0, 0, "MMM", 3);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            if (x < 4 || x >= 12 || y < 2 || y >= 10) {
                EXPECT_EQ(c.surface().at(x, y), gdi::ToPixel(kWhite)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(c.surface().at(11, 9) == gdi::ToPixel(kWhite), false) << "the cells' background inside";
}

TEST(TextTest, MetricsOfTheThreeFonts) {
    for (const FontCase& f : Fonts()) {
        SCOPED_TRACE(f.name);
        TinyCanvas c(1, 1);
        HFONT old = SelectObject(c.dc(), f.font);
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(c.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, f.height);
        EXPECT_EQ(tm.tmAscent, f.ascent);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_EQ(tm.tmAveCharWidth, f.average);
        EXPECT_EQ(tm.tmWeight, f.weight);
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, f.fixed) << "the bit marks variable pitch";
        EXPECT_EQ(f.fixed, tm.tmMaxCharWidth == tm.tmAveCharWidth);
        EXPECT_EQ(HIWORD(GetTextExtent(c.dc(), "x", 1)), f.height);
        SelectObject(c.dc(), old);
    }
}

// A text's extent is its characters' advances added up; a raster glyph keeps
// its ink inside its advance, so no text's ink reaches past its extent.
TEST(TextTest, ExtentsAddUpAndInkStaysInside) {
    for (const FontCase& f : Fonts()) {
        SCOPED_TRACE(f.name);
        TinyCanvas c(1, 1);
        HFONT old = SelectObject(c.dc(), f.font);
        const std::string text = "Hello, w\xF6rld";
        int sum = 0;
        for (char ch : text) sum += Extent(c.dc(), std::string_view(&ch, 1));
        EXPECT_EQ(Extent(c.dc(), text), sum);
        EXPECT_EQ(Extent(c.dc(), ""), 0);
        EXPECT_EQ(f.fixed, Extent(c.dc(), "i") == Extent(c.dc(), "W"));
        for (int b = 1; b < 256; ++b) {
            const char ch = static_cast<char>(b);
            EXPECT_LE(gdi::TextInkWidth(c.dc(), &ch, 1), Extent(c.dc(), std::string_view(&ch, 1))) << b;
        }
        SelectObject(c.dc(), old);
    }
}

// The ink width is where drawn text's last inked column ends: the extent
// less the blank columns of the last glyph, and nothing for spaces.
TEST(TextTest, InkWidthEndsAtTheLastInkedColumn) {
    for (const FontCase& f : Fonts()) {
        for (const char* text : {"240.59", "Wj", "a b", "  "}) {
            SCOPED_TRACE(std::string(f.name) + " \"" + text + "\"");
            TinyCanvas c(64, 16);
            SelectObject(c.dc(), f.font);
            const int n = static_cast<int>(std::strlen(text));
            SetBkMode(c.dc(), TRANSPARENT);
            TextOut(c.dc(), 0, 0, text, n);
            const Ink ink = InkOf(c, kBlack);
            EXPECT_EQ(gdi::TextInkWidth(c.dc(), text, n), ink.maxX + 1);
            SelectObject(c.dc(), HFONT(GetStockObject(SYSTEM_FONT)));
        }
    }
}

// Every printable byte of ISO 8859-1 in the system font, then dialog text in
// the dialog font, opaque and transparent, and a line of the fixed font.
TEST(TextGoldenTest, SampleInEachFont) {
    TinyCanvas c(392, 142);
    GreyPaper(c);
    SetBkColor(c.dc(), kWhite);
    for (int line = 0; line < 6; ++line) {
        std::string text;
        const int first = line < 3 ? 0x20 + 32 * line : 0xA0 + 32 * (line - 3);
        for (int b = first; b < first + 32 && b < 0x100; ++b) text += static_cast<char>(b == 0x7F ? ' ' : b);
        TextOut(c.dc(), 4, 2 + 16 * line, text.data(), static_cast<int>(text.size()));
    }
    HFONT old = SelectObject(c.dc(), gdi::DialogFont());
    SetTextColor(c.dc(), RGB(0, 0, 128));
    const char dialog[] = "Sunaro's Configuration  Yomikata: Color Config... OK";
    TextOut(c.dc(), 4, 98, dialog, sizeof dialog - 1);
    SetBkMode(c.dc(), TRANSPARENT);
    const char clear[] = "Select Color Button then Select Color from Color Palette.";
    TextOut(c.dc(), 4, 111, clear, sizeof clear - 1);
    SelectObject(c.dc(), HFONT(GetStockObject(SYSTEM_FIXED_FONT)));
    SetBkMode(c.dc(), OPAQUE);
    SetTextColor(c.dc(), kBlack);
    const char fixed[] = "Fixed 8x16: iiii WWWW 0123456789";
    TextOut(c.dc(), 4, 124, fixed, sizeof fixed - 1);
    SelectObject(c.dc(), old);
    EXPECT_GOLDEN(c.surface(), "gdi_text_sample");
}

}  // namespace
