// Device contexts: a target surface, an origin, a clip rectangle, the
// selected objects and the drawing state (colours, background mode, brush
// origin, current position). Memory DCs draw into the bitmap selected into
// them. SaveDC/RestoreDC keep the whole state as one unit.
#pragma once

#include "platform/gdi/gdi_types.h"

// A memory DC with a 1x1 bitmap selected; the argument may be 0.
HDC CreateCompatibleDC(HDC dc);
// For memory DCs; window DCs go back through the window layer.
BOOL DeleteDC(HDC dc);

// The level of the saved state (1 for the first), or 0.
int SaveDC(HDC dc);
// Restores the state saved at `level`, or the last one for -1, and drops it
// and every state saved after it.
BOOL RestoreDC(HDC dc, int level);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
// Returns the old mode, 0 for a bad DC or mode.
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// The old origin: x in the low word, y in the high word.
DWORD SetBrushOrg(HDC dc, int x, int y);
DWORD GetBrushOrg(HDC dc);

// Narrows the clip rectangle to its intersection with the given one
// (logical coordinates). Returns 1 when something is left, 0 otherwise.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// The clip rectangle in logical coordinates.
int GetClipBox(HDC dc, RECT* rect);
