// Finding the glyph file by the data files' search order.
#include "render/glyph_font_path.h"

#include "datafiles/data_files.h"

char glyphFontPath[kFontPathSize];

int FindFontPath(void) {
    return FindGlyphFile(glyphFontPath);
}
