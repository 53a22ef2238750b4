// Mapping JIS codes to glyph records.
#include "render/glyph_index.h"

short JisToGlyphIndex(WORD jis) {
    const int row = jis >> 8;
    const int cell = jis & 0xFF;
    if (cell <= 0x20 || cell >= 0x7F || row == 0 || row >= 0x76) return kGlyphOutOfRange;
    // Tested before the formula, which would give 0 for 0x2121, the code that marks an empty cache
    // slot.
    if (jis == 0x2121) return kGlyphIdeographicSpace;
    return static_cast<short>((row - 0x21) * 94 + (cell - 0x21));
}
