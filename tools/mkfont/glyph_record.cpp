// Copying a FreeType mono bitmap into a glyph record, bit order reversed.
#include "mkfont/glyph_record.h"

namespace mkfont {

void PlaceMonoBitmap(const MonoBitmap& bitmap, int left, int top, GlyphRecord& record) {
    for (int y = 0; y < bitmap.height; ++y) {
        const int cellY = top + y;
        if (cellY < 0 || cellY >= kGlyphSize) continue;
        // For height 16 and pitch -2, y = 0 gives offset -15 * -2 = 30, the last row in memory.
        const std::uint8_t* row = bitmap.pitch >= 0 ? bitmap.rows + y * bitmap.pitch
                                                    : bitmap.rows + (y - bitmap.height + 1) * bitmap.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            const int cellX = left + x;
            if (cellX < 0 || cellX >= kGlyphSize) continue;
            if (!((row[x >> 3] >> (7 - (x & 7))) & 1u)) continue;
            // Cell column 10 of row 3 is byte 7, bit 2. Bits are only ever added, so ink already
            // in the record stays.
            record[2 * cellY + (cellX >> 3)] |= static_cast<std::uint8_t>(1u << (cellX & 7));
        }
    }
}

}  // namespace mkfont
