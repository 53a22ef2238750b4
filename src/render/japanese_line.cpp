// Drawing a mixed line: TextOut for single bytes, glyphs for two-byte
// characters. The column limit counts bytes of the text, so a TAB counts
// once however far it moves the pen.
#include "render/japanese_line.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "render/glyph_cache.h"
#include "render/glyph_index.h"
#include "render/joyo_table.h"
#include "settings/settings.h"

int DrawJapaneseLine(HDC dc, int x, int y, const char* text, COLORREF colour) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    const int start = x / 8;
    const int n = static_cast<int>(std::strlen(text));
    int pen = x;
    int column = 0;
    int i = 0;
    while (i < n) {
        if (i + start >= kLineColumnLimit) {
            ++i;
            continue;
        }
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            if (b == '\t') {
                const int k = 8 - column % 8;
                for (int j = 0; j < k; ++j) {
                    TextOut(dc, pen, y, " ", 1);
                    pen += 8;
                }
                column += k;
            } else {
                const char one[2] = {static_cast<char>(b), '\0'};
                TextOut(dc, pen, y, one, 1);
                pen += 8;
                ++column;
            }
            ++i;
            continue;
        }
        // The byte after a lead byte completes it whatever it is, the
        // closing NUL included.
        const unsigned row = b ^ 0x80u;
        const unsigned cell = bytes[i + 1] ^ 0x80u;
        COLORREF glyphColour = colour;
        if (JoyoFlag && !IsJoyoOrNonKanjiInList(row, cell, JoyoFlag))
            glyphColour = PaletteColor(Settings.NonJoyo);
        DrawGlyph16(dc, pen, y, JisToGlyphIndex(static_cast<WORD>((row << 8) | cell)), glyphColour);
        pen += 16;
        column += 2;
        i += 2;
    }
    return pen;
}
