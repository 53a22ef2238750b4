// The About box "ABOUT": the program's 256-colour picture "Sunaro" with its
// own palette, in a borderless window that closes on OK, Enter or a click.
//
// Colour count: the number of entries in the picture's colour table, from
// biClrUsed or, when that is 0, from the bits per pixel.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/kernel/wintypes.h"

// Kept from one opening to the next, as the picture's colour count is.
struct AboutBoxState {
    WORD colorCount;
    HPALETTE palette;  // made at each opening, deleted when the box closes
    HGLOBAL picture;
    const BITMAPINFOHEADER* header;  // while the picture is locked
};
extern AboutBoxState aboutBox;

BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
