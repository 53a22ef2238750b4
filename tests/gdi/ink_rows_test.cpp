// The glyph blit against what it stands for: one SetPixel per set bit. The
// same pixels for images that lie inside, across each edge of the clip
// rectangle and of the surface, and wholly outside, through a moved origin.
#include <gtest/gtest.h>

#include "gdi/tiny_canvas.h"
#include "platform/gdi/ink_rows.h"

namespace {

using namespace gdi_test;

// 16 rows in which every column and row has ink and no two rows are alike.
struct Image {
    BYTE bits[32];
    Image() {
        for (int r = 0; r < 16; ++r) {
            const unsigned w = (0x8001u | (0x0F0Fu << (r % 4)) | (1u << r)) & 0xFFFFu;
            bits[2 * r] = static_cast<BYTE>(w);
            bits[2 * r + 1] = static_cast<BYTE>(w >> 8);
        }
    }
};

void SetPixelEachBit(HDC dc, int x, int y, const BYTE* bits, int rows, COLORREF colour) {
    for (int r = 0; r < rows; ++r) {
        const unsigned w = bits[2 * r] | (bits[2 * r + 1] << 8);
        for (int c = 0; c < 16; ++c) {
            if (w & (1u << c)) SetPixel(dc, x + c, y + r, colour);
        }
    }
}

TEST(InkRowsTest, SamePixelsAsOneSetPixelPerSetBit) {
    struct Case {
        POINT origin;
        RECT clip;  // surface coordinates
        int x, y, rows;
    } cases[] = {
        {{0, 0}, {0, 0, 24, 20}, 4, 2, 16},    // inside
        {{0, 0}, {0, 0, 24, 20}, -5, -3, 16},  // across the surface's top left
        {{0, 0}, {0, 0, 24, 20}, 15, 11, 16},  // across its bottom right
        {{3, 2}, {5, 4, 17, 13}, 0, 0, 16},    // across every side of the clip
        {{3, 2}, {5, 4, 17, 13}, -10, 1, 16},  // only its last columns inside
        {{0, 0}, {0, 0, 24, 20}, 2, 2, 5},     // fewer rows
        {{0, 0}, {0, 0, 24, 20}, 30, 2, 16},   // wholly right of the surface
        {{0, 0}, {0, 0, 24, 20}, 2, -16, 16},  // wholly above it
        {{-4, -4}, {0, 0, 24, 20}, 0, 0, 16},  // a negative origin
        {{0, 0}, {6, 6, 6, 10}, 0, 0, 16},     // an empty clip
    };
    const Image image;
    for (const Case& k : cases) {
        TinyCanvas blit(24, 20, k.origin, k.clip);
        TinyCanvas each(24, 20, k.origin, k.clip);
        gdi::DrawInkRows16(blit.dc(), k.x, k.y, image.bits, k.rows, kRed);
        SetPixelEachBit(each.dc(), k.x, k.y, image.bits, k.rows, kRed);
        EXPECT_EQ(blit.Picture(), each.Picture()) << "at " << k.x << "," << k.y;
    }
}

TEST(InkRowsTest, ANullOrDeletedDcDrawsNothing) {
    const Image image;
    gdi::DrawInkRows16(HDC{}, 0, 0, image.bits, 16, kRed);
    gdi::Surface surface(4, 4, 0);
    HDC stale = gdi::CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 4, 4});
    gdi::DeleteSurfaceDC(stale);
    gdi::DrawInkRows16(stale, 0, 0, image.bits, 16, kRed);
    EXPECT_EQ(surface.pixels(), gdi::Surface(4, 4, 0).pixels());
}

}  // namespace
