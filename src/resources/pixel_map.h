// Readable pixel maps for the program's small bitmaps and its icon: one
// string per pixel row, top row first, one letter per pixel naming a colour of
// the sixteen-colour table below. They become the device-independent bitmaps
// (DIBs: a 40-byte BITMAPINFOHEADER, the colour table, the pixel rows bottom
// row first, each padded to 4 bytes) that the platform loads by name.
//
//   K black       r dark red    g dark green  y dark yellow
//   b dark blue   m dark magenta c dark cyan  S silver (light grey)
//   G grey        R red         N green       Y yellow
//   B blue        M magenta     C cyan        W white
//   .  transparent (icons only: shows the desktop through the AND mask)
#pragma once

#include <span>
#include <vector>

namespace resources {

using Bytes = std::vector<unsigned char>;

// A 4-bit DIB of the map's size with the sixteen-colour table.
Bytes Dib4FromMap(std::span<const char* const> rows);

// An icon: a 4-bit DIB of twice the map's height, the colour image followed by
// the 1-bit AND mask (set where the map has '.').
Bytes IconFromMap(std::span<const char* const> rows);

}  // namespace resources
