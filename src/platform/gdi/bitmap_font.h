// The built-in text fonts as the build converts them from bitmap font files:
// one cell of `height` rows for each of the 256 byte values, each row a
// 16-bit word whose top bit is the leftmost pixel, and an advance per byte.
// Bytes the source font had no glyph for carry its default glyph.
#pragma once

#include <cstdint>

namespace gdi {

struct BitmapFont {
    const char* faceName;
    int height;
    int ascent;
    int averageWidth;
    int maxWidth;
    unsigned char firstChar;
    unsigned char lastChar;
    unsigned char defaultChar;
    const std::uint8_t* advance;  // [256]
    const std::uint16_t* rows;    // [256 * height]
};

extern const BitmapFont kSystemFontData;
extern const BitmapFont kDialogFontData;

}  // namespace gdi
