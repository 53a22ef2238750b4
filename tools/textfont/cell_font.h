// A bitmap font read through FreeType into 256 cells, one per byte value of
// an 8-bit encoding (ISO 8859-1): the height and ascent of the cell, each
// glyph placed on the baseline, rows as 16-bit words with the leftmost pixel
// in the top bit. A byte the font has no glyph for gets the font's default
// glyph.
//
// The cells follow the rules of a raster font of the platform: every glyph's
// ink lies inside its advance, from column 0 on, so a glyph whose source
// reaches left of its origin is moved right and one that reaches past its
// advance is widened.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace textfont {

// The cell the glyphs are placed in; 0 keeps the strike's own. A larger
// ascent adds blank rows above the strike, a larger height below it.
struct CellOptions {
    int height = 0;
    int ascent = 0;
};

struct CellFont {
    int height = 0;
    int ascent = 0;
    int pixelSize = 0;  // the em of the strike; height - pixelSize is the internal leading
    int weight = 400;   // 700 for a bold face
    std::string copyright;
    std::array<std::uint8_t, 256> advance{};
    std::array<bool, 256> present{};
    std::vector<std::uint16_t> rows;         // 256 * height
    std::vector<std::uint16_t> defaultRows;  // the default glyph, height rows
    int defaultAdvance = 0;
};

inline constexpr int kMaxCellWidth = 16;
inline constexpr int kMaxCellHeight = 32;

// Reads `path`; on failure returns false with a message in `error`.
bool ReadCellFont(const std::string& path, const CellOptions& options, CellFont& font, std::string& error);

}  // namespace textfont
