// How the window layer paints with GDI: a device context over a surface it
// owns, with an origin (where logical 0,0 falls on the surface) and a clip
// rectangle in surface coordinates. BeginPaint and GetDC hand these out.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/kernel/wintypes.h"

namespace gdi {

// A DC in its default state (black pen, white brush, system font, black
// text, opaque white background). The surface must outlive the DC.
HDC CreateSurfaceDC(Surface* target, POINT origin, RECT clip);
// Deselects nothing on its own: the caller must have put back what it
// selected; objects still selected are reported as a programmer's error.
void DeleteSurfaceDC(HDC dc);
// Moves an existing DC (a window moved or was resized while a DC was out).
void SetSurfaceDCGeometry(HDC dc, POINT origin, RECT clip);

}  // namespace gdi
