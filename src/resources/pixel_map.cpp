/*
 * Turns letter maps into the bytes of packed DIBs, built in memory from front to back. Both entry
 * points measure the map, append the header and colour table, then the 4-bit rows; the icon path
 * adds a 1-bit mask after them. The helpers share no state but the output buffer they append to,
 * so their call order fixes the layout.
 */
#include "resources/pixel_map.h"

#include <cassert>
#include <cstring>

namespace resources {
namespace {

constexpr const char kLetters[] = "KrgybmcSGRNYBMCW";

// The platform's sixteen colours, as RGB, in the order of kLetters.
constexpr unsigned char kColors[16][3] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

int ColorIndex(char letter) {
    if (letter == '.') return 0;
    const char* p = std::strchr(kLetters, letter);
    assert(p && *p && "unknown colour letter in a pixel map");
    // strchr also finds the closing NUL, hence the test of *p. With asserts compiled out, an
    // unknown letter becomes index 0, black.
    return p && *p ? static_cast<int>(p - kLetters) : 0;
}

// Low byte first, whatever the host's byte order.
void Put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(Bytes& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

int Width(std::span<const char* const> rows) {
    // Reads the first row, so the map must have at least one.
    int width = static_cast<int>(std::strlen(rows[0]));
    for ([[maybe_unused]] const char* row : rows) {
        assert(static_cast<int>(std::strlen(row)) == width && "ragged pixel map");
    }
    return width;
}

void PutHeaderAndColors(Bytes& out, int width, int height, unsigned imageSize) {
    Put32(out, 40);
    Put32(out, static_cast<unsigned>(width));
    Put32(out, static_cast<unsigned>(height));
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);  // colours used
    Put32(out, 0);
    // Each table entry is stored blue, green, red, then a zero byte.
    for (const auto& c : kColors) {
        out.push_back(c[2]);
        out.push_back(c[1]);
        out.push_back(c[0]);
        out.push_back(0);
    }
}

int Stride(int width, int bitsPerPixel) {
    // Rounds up to whole 32-bit words: 32 pixels take 16 bytes at 4 bits and 4 bytes at 1 bit.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void PutColorRows(Bytes& out, std::span<const char* const> rows, int width) {
    int stride = Stride(width, 4);
    for (int y = static_cast<int>(rows.size()) - 1; y >= 0; --y) {
        Bytes line(static_cast<size_t>(stride), 0);
        for (int x = 0; x < width; ++x) {
            int index = ColorIndex(rows[y][x]);
            // The left pixel of a pair takes the high nibble: "WS", indices 15 and 7, gives 0xF7.
            line[static_cast<size_t>(x / 2)] |= static_cast<unsigned char>(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
}

}  // namespace

Bytes Dib4FromMap(std::span<const char* const> rows) {
    int width = Width(rows);
    int height = static_cast<int>(rows.size());
    Bytes out;
    PutHeaderAndColors(out, width, height, static_cast<unsigned>(Stride(width, 4) * height));
    PutColorRows(out, rows, width);
    return out;
}

Bytes IconFromMap(std::span<const char* const> rows) {
    int width = Width(rows);
    int height = static_cast<int>(rows.size());
    int maskStride = Stride(width, 1);
    Bytes out;
    // The doubled height counts colour rows and mask rows together; a 32 x 32 map has (16 + 4) *
    // 32 = 640 image bytes.
    PutHeaderAndColors(out, width, height * 2,
                       static_cast<unsigned>((Stride(width, 4) + maskStride) * height));
    PutColorRows(out, rows, width);
    for (int y = height - 1; y >= 0; --y) {
        Bytes line(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < width; ++x) {
            // A '.' is already index 0, black, in the colour rows; with its mask bit set, the
            // screen shows through unchanged.
            if (rows[y][x] == '.')
                line[static_cast<size_t>(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

}  // namespace resources
