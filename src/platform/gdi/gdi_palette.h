// Logical palettes. Our surfaces are true colour, so a palette is kept and
// selected but realizing it changes nothing: RealizePalette reports 0
// entries changed, as a true-colour display did.
#pragma once

#include "platform/gdi/gdi_types.h"

// Copies the entries; 0 for a wrong version or no entries.
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Returns the palette selected before.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// The number of system palette entries changed: always 0 here.
UINT RealizePalette(HDC dc);
int UpdateColors(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
