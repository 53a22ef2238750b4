// Pens, brushes and the stock objects; selecting objects into a DC and
// deleting them. Objects live in one table of 16-bit handles: a stale or
// wrong handle is refused. An object selected into a DC, and a stock object,
// cannot be deleted.
#pragma once

#include "platform/gdi/gdi_types.h"

HGDIOBJ GetStockObject(int id);

// Width 0 or 1 draws one pixel wide; wider pens draw one pixel wide too.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// Copies the top-left 8x8 pixels of the bitmap (fewer when it is smaller);
// the bitmap may be deleted afterwards. Tiled from the DC's brush origin.
HBRUSH CreatePatternBrush(HBITMAP bitmap);

// Each returns the object of that kind selected before, or 0 when the DC or
// the object is refused. Selecting a bitmap works only on a memory DC.
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HFONT SelectObject(HDC dc, HFONT font);
// Dispatches on the object's kind (palettes go through SelectPalette).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// FALSE for a stock object, an object selected into a DC, or a bad handle.
BOOL DeleteObject(HGDIOBJ object);

// Fills `buffer` (of `size` bytes) with the object's description: a BITMAP
// for a bitmap. Returns the bytes written, 0 for anything else.
int GetObject(HGDIOBJ object, int size, void* buffer);

namespace gdi {

// The dialog font as an HFONT (the same object as SUNARO_DIALOG_FONT).
HFONT DialogFont();

// GDI objects (stock objects excepted) and DCs now alive, for leak checks.
int LiveObjectCount();
int LiveDCCount();

}  // namespace gdi
