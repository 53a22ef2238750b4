// Drawing primitives in logical coordinates. Every primitive clips to the
// DC's clip rectangle first and draws nothing for an empty rectangle;
// rectangles exclude their right and bottom edges.
#pragma once

#include "platform/gdi/gdi_types.h"

// Returns the colour set, or -1 (0xFFFFFFFF) when the point is clipped.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
// -1 outside the clip rectangle.
COLORREF GetPixel(HDC dc, int x, int y);

// The old position: x in the low word, y in the high word.
DWORD MoveTo(HDC dc, int x, int y);
DWORD GetCurrentPosition(HDC dc);
// Draws with the selected pen from the current position up to, but not
// including, (x, y), which becomes the current position.
BOOL LineTo(HDC dc, int x, int y);

// Fills with `brush`, selected or not.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A border one pixel wide just inside the rectangle, in `brush`.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Outline in the selected pen, inside in the selected brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// A dotted border inverted in place: drawing it twice removes it.
void DrawFocusRect(HDC dc, const RECT* rect);
void InvertRect(HDC dc, const RECT* rect);
