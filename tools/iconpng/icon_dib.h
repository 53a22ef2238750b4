// Reads an icon resource: a DIB of twice the icon's height (40-byte
// BITMAPINFOHEADER, sixteen-colour table, the 4-bit image rows bottom row
// first, then the 1-bit AND mask rows, each row padded to 4 bytes). A set mask
// bit is a transparent pixel.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace iconpng {

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // R, G, B, A per pixel, top row first
};

// False, with a reason, when the bytes are not such an icon or are short.
bool IconToRgba(const unsigned char* dib, std::size_t size, Rgba* out, std::string* error);

}  // namespace iconpng
