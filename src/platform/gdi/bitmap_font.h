// The built-in text fonts as the build converts them from bitmap font files:
// one cell of `height` rows for each of the 256 byte values, each row a
// 16-bit word whose top bit is the leftmost pixel, and an advance per byte.
// A glyph's ink lies inside its advance. Bytes the source font had no glyph
// for carry its default glyph.
//
// The system font and "Helv" are proportional, with the metrics of the
// platform's own at 96 DPI; the fixed font keeps one 8-pixel cell per byte.
#pragma once

#include <cstdint>

namespace gdi {

struct BitmapFont {
    const char* faceName;
    int height;
    int ascent;
    int internalLeading;  // the rows above the em, for accents
    int averageWidth;     // the mean advance of printable ASCII, rounded
    int maxWidth;
    int weight;  // 400 regular, 700 bold
    bool fixedPitch;
    unsigned char firstChar;
    unsigned char lastChar;
    unsigned char defaultChar;
    const std::uint8_t* advance;  // [256]
    const std::uint16_t* rows;    // [256 * height]
    const char* copyright;        // the source font's notice, kept with its glyphs
};

extern const BitmapFont kSystemFontData;
extern const BitmapFont kDialogFontData;
extern const BitmapFont kFixedFontData;

}  // namespace gdi
