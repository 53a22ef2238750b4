// A bitmap font read through FreeType into 256 cells, one per byte value of
// an 8-bit encoding: the ascent and height of the strike, each glyph placed
// on the baseline, rows as 16-bit words with the leftmost pixel in the top
// bit. A byte the font has no glyph for gets the font's default glyph.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace textfont {

struct CellFont {
    int height = 0;
    int ascent = 0;
    std::array<std::uint8_t, 256> advance{};
    std::array<bool, 256> present{};
    std::vector<std::uint16_t> rows;         // 256 * height
    std::vector<std::uint16_t> defaultRows;  // the default glyph, height rows
    int defaultAdvance = 0;
};

// Reads `path`; on failure returns false with a message in `error`.
bool ReadCellFont(const std::string& path, CellFont& font, std::string& error);

}  // namespace textfont
