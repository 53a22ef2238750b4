/*
 * Loads the glyph file whole into memory and cuts single glyphs out of it by JIS code, so load
 * must succeed before glyph can give anything but blanks.
 */
#include "mkabout/glyph_file.h"

#include <fstream>
#include <iterator>

namespace mkabout {

bool GlyphFile::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes_.size() < 32 * 94 * 4) {  // not even the kana rows
        error = path + " is too short to be a glyph file";
        return false;
    }
    return true;
}

Glyph GlyphFile::glyph(std::uint16_t jis) const {
    Glyph g{};
    const int row = jis >> 8, cell = jis & 0xFF;
    // A cell outside 0x21 to 0x7E would land in a neighbouring row's records, so it is refused and
    // not left to the length check.
    if (row < 0x21 || cell < 0x21 || cell > 0x7E) return g;
    // For 0x2422 this is row 3, cell 1: record 283, at byte 9056.
    const std::size_t offset = 32u * static_cast<std::size_t>((row - 0x21) * 94 + (cell - 0x21));
    if (offset + 32 > bytes_.size()) return g;
    for (int r = 0; r < 16; ++r)
        g[r] = static_cast<std::uint16_t>(bytes_[offset + 2 * r] | (bytes_[offset + 2 * r + 1] << 8));
    return g;
}

}  // namespace mkabout
