// Text in the built-in bitmap fonts: the 8x16 system font and the smaller
// dialog font. Text is drawn at its cell's top-left corner, glyphs in the
// text colour; in OPAQUE mode the cells are filled with the background
// colour first. Bytes the font has no glyph for draw its default character.
#pragma once

#include "platform/gdi/gdi_types.h"

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
