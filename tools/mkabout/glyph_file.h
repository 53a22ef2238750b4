// Reading 16x16 glyphs out of the program's glyph file (lujis16.fnt): 32-byte
// records in JIS X 0208 row-cell order, 94 to a row, record 0 being JIS
// 0x2121. Row r of a record is the little-endian word at offset 2r; bit k is
// the pixel in column k from the left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mkabout {

using Glyph = std::array<std::uint16_t, 16>;  // one word per pixel row, top first

class GlyphFile {
public:
    // Reads the whole file; false with a message when it cannot.
    bool load(const std::string& path, std::string& error);
    // The glyph of a JIS code (row byte high, cell byte low); blank when the
    // code is outside the file.
    Glyph glyph(std::uint16_t jis) const;

private:
    std::vector<std::uint8_t> bytes_;
};

constexpr bool GlyphPixel(const Glyph& g, int x, int y) {
    return (g[y] >> x) & 1u;
}

}  // namespace mkabout
