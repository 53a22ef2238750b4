// Looking at what a window shows: its pixels cut out of the screen, and the
// box around the pixels of one colour in a part of them.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/kernel/wintypes.h"

namespace app_test {

// The window's outer rectangle, or its client area, cut out of the screen.
gdi::Surface WindowPixels(const gdi::Surface& screen, HWND window);
gdi::Surface ClientPixels(const gdi::Surface& screen, HWND window);
gdi::Surface Crop(const gdi::Surface& pixels, RECT area);

// The smallest rectangle around the pixels of `colour` inside `area`; empty
// (all 0) when there are none.
RECT InkBox(const gdi::Surface& pixels, RECT area, gdi::Pixel colour);
// Whether any pixel inside `area` has a colour other than those of the
// popup's background (its two patterns and its bevels).
bool HasTextInk(const gdi::Surface& pixels, RECT area);

}  // namespace app_test
