// Drawing a small monochrome image in one colour, as glyphs are drawn: the
// same pixels as one SetPixel per set bit, but the image is clipped once and
// its rows are stored straight into the surface.
#pragma once

#include "platform/kernel/wintypes.h"

namespace gdi {

// Draws `rows` rows of a 16-pixel-wide image with its top left at logical
// (x, y): row r is the little-endian word at bits[2r], bit k the pixel in
// column k from the left. Set bits become `colour`; clear bits leave the
// surface as it was. A bad DC draws nothing.
void DrawInkRows16(HDC dc, int x, int y, const BYTE* bits, int rows, COLORREF colour);

}  // namespace gdi
