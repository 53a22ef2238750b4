// Text in the built-in bitmap fonts: the proportional system font, the
// smaller "Helv" dialog font and the fixed 8x16 font. Text is drawn at its
// cells' top-left corner, glyphs in the text colour; in OPAQUE mode the cells
// are filled with the background colour first. Bytes the font has no glyph
// for draw its default character.
#pragma once

#include "platform/gdi/gdi_types.h"

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

namespace gdi {

// The width from the text's start to its last inked column: the extent less
// the blank columns its last glyph keeps at its right. A text fits a width
// when its ink does.
int TextInkWidth(HDC dc, LPCSTR text, int count);

}  // namespace gdi
