// Text in the two built-in fonts: glyphs in the text colour, cell
// backgrounds only in OPAQUE mode, the default glyph for bytes a font lacks,
// extents and metrics, and a golden image of a sample in both fonts.
#include <gtest/gtest.h>

#include <string>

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

// Grey paper, so both the white background of OPAQUE and its absence show.
void GreyPaper(TinyCanvas& c) {
    const RECT all{0, 0, c.surface().width(), c.surface().height()};
    FillRect(c.dc(), &all, HBRUSH(GetStockObject(GRAY_BRUSH)));
}

TEST(TextTest, OpaqueFillsTheCellsAndTransparentLeavesThePaper) {
    TinyCanvas opaque(20, 18), clear(20, 18);
    for (TinyCanvas* c : {&opaque, &clear}) {
        GreyPaper(*c);
        SetTextColor(c->dc(), kRed);
        SetBkColor(c->dc(), kWhite);
        if (c == &clear) SetBkMode(c->dc(), TRANSPARENT);
        EXPECT_TRUE(TextOut(c->dc(), 1, 1, "AB", 2));
    }
    // The same ink in both, all of it inside the two 8x16 cells at (1, 1).
    const Ink ink = InkOf(opaque, kRed);
    EXPECT_GT(ink.count, 20);
    EXPECT_GE(ink.minX, 1);
    EXPECT_LE(ink.maxX, 16);
    EXPECT_GE(ink.minY, 1);
    EXPECT_LE(ink.maxY, 16);
    EXPECT_EQ(InkOf(clear, kRed).count, ink.count);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inCells = x >= 1 && x < 17 && y >= 1 && y < 17;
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
    for (HFONT font : {HFONT(GetStockObject(SYSTEM_FONT)), gdi::DialogFont()}) {
        TEXTMETRIC tm{};
        struct Probe {
            char ch;
            Ink ink;
        } probes[] = {{'L', {}}, {'_', {}}, {'^', {}}};
        for (Probe& p : probes) {
            TinyCanvas c(8, 16);
            SelectObject(c.dc(), font);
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
        EXPECT_LT(probes[2].ink.maxY, tm.tmHeight / 2) << "caret high";
    }
}

TEST(TextTest, AByteTheFontLacksDrawsItsDefaultCharacter) {
    TEXTMETRIC tm{};
    TinyCanvas missing(8, 16), fallback(8, 16);
    GetTextMetrics(missing.dc(), &tm);
    const char lacking = static_cast<char>(0x80);  // no glyph in an ISO 8859-1 font
    const char substitute = static_cast<char>(tm.tmDefaultChar);
    SetBkColor(missing.dc(), kRed);
    SetBkColor(fallback.dc(), kRed);
    TextOut(missing.dc(), 0, 0, &lacking, 1);
    TextOut(fallback.dc(), 0, 0, &substitute, 1);
    EXPECT_EQ(missing.surface().pixels(), fallback.surface().pixels());
    EXPECT_EQ(LOWORD(GetTextExtent(missing.dc(), &lacking, 1)), 8);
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

TEST(TextTest, ExtentsAndMetricsOfBothFonts) {
    struct Case {
        HFONT font;
        int width, height;  // of one character
    } cases[] = {{HFONT(GetStockObject(SYSTEM_FONT)), 8, 16}, {gdi::DialogFont(), 6, 12}};
    for (const Case& k : cases) {
        TinyCanvas c(1, 1);
        HFONT old = SelectObject(c.dc(), k.font);
        const DWORD extent = GetTextExtent(c.dc(), "Hello, w\xF6rld", 12);
        EXPECT_EQ(LOWORD(extent), 12 * k.width);
        EXPECT_EQ(HIWORD(extent), k.height);
        EXPECT_EQ(LOWORD(GetTextExtent(c.dc(), "", 0)), 0);
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(c.dc(), &tm));
        EXPECT_EQ(tm.tmHeight, k.height);
        EXPECT_EQ(tm.tmAveCharWidth, k.width);
        EXPECT_EQ(tm.tmMaxCharWidth, k.width);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        SelectObject(c.dc(), old);
    }
}

// Every printable byte of ISO 8859-1 in the system font, then dialog text in
// the dialog font, opaque and transparent.
TEST(TextGoldenTest, SampleInBothFonts) {
    TinyCanvas c(392, 124);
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
    TextOut(c.dc(), 4, 110, clear, sizeof clear - 1);
    SelectObject(c.dc(), old);
    EXPECT_GOLDEN(c.surface(), "gdi_text_sample");
}

}  // namespace
