/*
 * Turns the bytes of a sixteen-colour icon into RGBA pixels with the top row first. The checks run
 * from the fixed-size part to the header fields to the full length, each one making the next reads
 * possible, and `out` is not touched until they have passed. Colour then comes from the table
 * through the 4-bit rows, and alpha from the mask rows.
 */
#include "icon_dib.h"

namespace iconpng {
namespace {

// Put together from single bytes, so the data needs no alignment and the host's byte order does
// not matter.
unsigned Read32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
}
unsigned Read16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

}  // namespace

bool IconToRgba(const unsigned char* dib, std::size_t size, Rgba* out, std::string* error) {
    constexpr std::size_t kHeader = 40, kColours = 16 * 4;
    // The length is tested first, so Read32 is not reached when the header is short.
    if (size < kHeader + kColours || Read32(dib) != kHeader) {
        *error = "not a DIB with a 40-byte header";
        return false;
    }
    const unsigned width = Read32(dib + 4), doubled = Read32(dib + 8);
    // The stored height counts image and mask rows together, so it must be even: 64 means an icon
    // 32 high. A negative height reads as a huge unsigned number and is refused too.
    if (Read16(dib + 14) != 4 || width == 0 || width > 256 || doubled == 0 || doubled > 512 || doubled % 2) {
        *error = "not a 16-colour icon of at most 256x256";
        return false;
    }
    const unsigned height = doubled / 2;
    // Rows are rounded up to whole 32-bit words: width 16 gives 8 bytes of colour and 4 of mask,
    // although 2 mask bytes would hold the bits.
    const std::size_t colourStride = (width * 4 + 31) / 32 * 4, maskStride = (width + 31) / 32 * 4;
    const std::size_t image = kHeader + kColours, mask = image + colourStride * height;
    if (size < mask + maskStride * height) {
        *error = "the icon's pixel rows are cut short";
        return false;
    }
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->pixels.assign(std::size_t{width} * height * 4, 0);
    for (unsigned y = 0; y < height; ++y) {
        const unsigned stored = height - 1 - y;  // bottom row first
        const unsigned char* colours = dib + image + colourStride * stored;
        const unsigned char* bits = dib + mask + maskStride * stored;
        for (unsigned x = 0; x < width; ++x) {
            // The high half of a byte is the left pixel: 0x3A gives index 3 at even x and 10 at
            // odd x. An index cannot pass 15, so it stays inside the table.
            const unsigned index = x % 2 ? colours[x / 2] & 0x0F : colours[x / 2] >> 4;
            const unsigned char* bgr = dib + kHeader + index * 4;
            // The top bit is the leftmost pixel: x = 10 tests 0x20 in the second byte.
            const bool transparent = (bits[x / 8] & (0x80 >> (x % 8))) != 0;
            unsigned char* px = &out->pixels[(std::size_t{y} * width + x) * 4];
            px[0] = bgr[2];
            px[1] = bgr[1];
            px[2] = bgr[0];
            px[3] = transparent ? 0 : 255;
        }
    }
    return true;
}

}  // namespace iconpng
