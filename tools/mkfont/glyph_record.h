// One 32-byte record of the glyph file: 16 pixel rows, top first; row r is
// the little-endian 16-bit word at offset 2r, bit k being the pixel in column
// k from the left. FreeType's mono bitmaps store the leftmost pixel in the
// top bit of each byte, so every byte is mirrored on the way in.
#pragma once

#include <array>
#include <cstdint>

namespace mkfont {

inline constexpr int kGlyphSize = 16;
inline constexpr int kRecordBytes = 32;
using GlyphRecord = std::array<std::uint8_t, kRecordBytes>;

// A 1-bit-per-pixel bitmap, rows `pitch` bytes apart (pitch may be negative
// for bottom-up bitmaps, as FreeType allows), leftmost pixel in bit 7.
struct MonoBitmap {
    const std::uint8_t* rows = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// Sets the ink of `bitmap` in `record`, its top-left pixel at (left, top) of
// the 16x16 cell; whatever falls outside the cell is cut off.
void PlaceMonoBitmap(const MonoBitmap& bitmap, int left, int top, GlyphRecord& record);

// True when pixel (x, y) of the record is ink.
constexpr bool RecordPixel(const GlyphRecord& record, int x, int y) {
    const unsigned word = record[2 * y] | (record[2 * y + 1] << 8);
    return (word >> x) & 1u;
}

}  // namespace mkfont
