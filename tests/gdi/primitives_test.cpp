// Pixels, lines and rectangles checked pixel for pixel on tiny surfaces,
// edges included: the end point of a line and the right and bottom edges of
// a rectangle are not drawn, and everything clips to the DC's clip
// rectangle, which is in surface coordinates while drawing is logical.
#include <gtest/gtest.h>

#include "gdi/tiny_canvas.h"

namespace {

using namespace gdi_test;

// The origin moves x by 1 and the clip lets through surface columns 1 and 2. So x = 0 lands on
// column 1 and is drawn, x = 2 lands on column 3, which the clip's right edge excludes, and x = -1
// lands on column 0, left of the clip.
TEST(PixelTest, SetPixelStoresAndReportsTheColourOrMinusOneWhenClipped) {
    TinyCanvas c(4, 3, POINT{1, 0}, RECT{1, 0, 3, 3});
    EXPECT_EQ(SetPixel(c.dc(), 0, 1, kRed), kRed);  // surface (1, 1)
    EXPECT_EQ(SetPixel(c.dc(), 2, 1, kRed), 0xFFFFFFFFu);
    EXPECT_EQ(SetPixel(c.dc(), -1, 1, kRed), 0xFFFFFFFFu);
    EXPECT_EQ(SetPixel(HDC{}, 0, 0, kRed), 0xFFFFFFFFu);
    EXPECT_EQ(c.Picture(), (Rows{"....", ".r..", "...."}));
    EXPECT_EQ(GetPixel(c.dc(), 0, 1), kRed);
    EXPECT_EQ(GetPixel(c.dc(), 5, 1), 0xFFFFFFFFu);
}

TEST(PixelTest, ADeletedDcIsRefusedEvenRightAfterDrawingThroughIt) {
    gdi::Surface first(2, 1, 0), second(2, 1, 0);
    HDC a = gdi::CreateSurfaceDC(&first, POINT{0, 0}, RECT{0, 0, 2, 1});
    EXPECT_EQ(SetPixel(a, 0, 0, kRed), kRed);
    gdi::DeleteSurfaceDC(a);
    // The new DC may take the place the deleted one had. The old handle must reach neither
    // surface, even though it was the last one drawn through.
    HDC b = gdi::CreateSurfaceDC(&second, POINT{0, 0}, RECT{0, 0, 2, 1});
    EXPECT_EQ(SetPixel(a, 1, 0, kRed), 0xFFFFFFFFu);
    EXPECT_EQ(SetPixel(b, 1, 0, kRed), kRed);
    gdi::DeleteSurfaceDC(b);
    EXPECT_EQ(first.at(1, 0), 0u);
    EXPECT_EQ(second.at(0, 0), 0u);
}

// The three lines draw (1,1) to (3,1), then (4,1) to (4,3), then (4,4), (3,3) and (2,2). Each
// leaves out its end point, which the next line draws as its start, so the closed path has no gap
// and no pixel is drawn twice.
TEST(LineTest, EndPointIsNotDrawnAndBecomesTheCurrentPosition) {
    TinyCanvas c(6, 5);
    SelectObject(c.dc(), HPEN(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(MoveTo(c.dc(), 1, 1), 0u);
    LineTo(c.dc(), 4, 1);
    LineTo(c.dc(), 4, 4);
    LineTo(c.dc(), 1, 1);  // a diagonal back to the start
    EXPECT_EQ(c.Picture(), (Rows{
                               "......",
                               ".####.",
                               "..#.#.",
                               "...##.",
                               "....#.",
                           }));
    // The position is packed with x in the low word and y in the high word. MoveTo returns the
    // position it replaces in the same form.
    EXPECT_EQ(GetCurrentPosition(c.dc()), static_cast<DWORD>(MAKELONG(1, 1)));
    EXPECT_EQ(MoveTo(c.dc(), 5, 0), static_cast<DWORD>(MAKELONG(1, 1)));
}

TEST(LineTest, NullPenMovesWithoutDrawingAndAZeroLengthLineDrawsNothing) {
    TinyCanvas c(4, 2);
    HPEN old = SelectObject(c.dc(), HPEN(GetStockObject(NULL_PEN)));
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 3, 0);
    SelectObject(c.dc(), old);
    // The null pen has already moved the position to (3, 0), so this line has no length and draws
    // nothing. The next one starts there and draws rows 0 and 1.
    LineTo(c.dc(), 3, 0);
    LineTo(c.dc(), 3, 2);
    EXPECT_EQ(c.Picture(), (Rows{"...#", "...#"}));
}

// The popup's bevel: white left and top, grey right and bottom, one pixel
// left open at the bottom-left corner's start as the platform draws it.
TEST(LineTest, BevelPathOfTwoPens) {
    TinyCanvas c(5, 4);
    HPEN grey = CreatePen(PS_SOLID, 1, kGrey);
    HPEN old = SelectObject(c.dc(), HPEN(GetStockObject(BLACK_PEN)));
    MoveTo(c.dc(), 0, 2);
    LineTo(c.dc(), 0, 0);
    LineTo(c.dc(), 3, 0);
    SelectObject(c.dc(), grey);
    // The position outlives the change of pen, so grey begins at (3, 0), the point the black line
    // stopped short of. The last line ends at (0, 3) and leaves that corner white.
    LineTo(c.dc(), 3, 3);
    LineTo(c.dc(), 0, 3);
    SelectObject(c.dc(), old);
    EXPECT_TRUE(DeleteObject(grey));
    EXPECT_EQ(c.Picture(), (Rows{"###g.", "#..g.", "#..g.", ".ggg."}));
}

TEST(LineTest, LinesClipToTheClipRectangle) {
    TinyCanvas c(6, 3, POINT{0, 0}, RECT{2, 0, 4, 3});
    // Both ends lie far outside the surface. Only columns 2 and 3 of the line fall inside the
    // clip.
    MoveTo(c.dc(), -10, 1);
    LineTo(c.dc(), 20, 1);
    EXPECT_EQ(c.Picture(), (Rows{"......", "..##..", "......"}));
}

struct RectCase {
    const char* what;
    RECT rect;
    Rows expected;
};

// The rectangle {1, 1, 3, 2} covers columns 1 and 2 of row 1. An inverted rectangle is not turned
// round but counts as empty, and the call still returns 1 when nothing is painted.
TEST(RectTest, FillRectExcludesRightAndBottomAndClips) {
    const RectCase cases[] = {
        {"inside", {1, 1, 3, 2}, {"....", ".rr.", "...."}},
        {"empty", {2, 1, 2, 3}, {"....", "....", "...."}},
        {"inverted", {3, 2, 1, 0}, {"....", "....", "...."}},
        {"past every edge", {-5, -5, 50, 50}, {"rrrr", "rrrr", "rrrr"}},
    };
    for (const RectCase& k : cases) {
        TinyCanvas c(4, 3);
        HBRUSH red = CreateSolidBrush(kRed);
        EXPECT_EQ(FillRect(c.dc(), &k.rect, red), 1);
        // FillRect takes the brush as an argument and never selects it, so it can be deleted at
        // once.
        DeleteObject(red);
        EXPECT_EQ(c.Picture(), k.expected) << k.what;
    }
}

TEST(RectTest, OriginMovesDrawingAndTheClipStaysOnTheSurface) {
    // A child area at (2, 1) of size 3x2, as a control inside a dialog.
    TinyCanvas c(6, 4, POINT{2, 1}, RECT{2, 1, 5, 3});
    const RECT all{-1, -1, 10, 10};
    FillRect(c.dc(), &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.Picture(), (Rows{"......", "..###.", "..###.", "......"}));
    RECT box{};
    // The clip box comes back in logical coordinates: surface columns 2 to 5 less the origin's 2
    // are 0 to 3.
    EXPECT_EQ(GetClipBox(c.dc(), &box), 1);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 3);
}

// FrameRect draws its one-pixel border with the brush and leaves the middle at (1, 1) white.
// Rectangle draws its border with the pen and fills the inside with the brush.
TEST(RectTest, FrameRectAndRectangleStayInsideTheRightAndBottomEdges) {
    TinyCanvas c(6, 5);
    HBRUSH red = CreateSolidBrush(kRed);
    const RECT frame{0, 0, 3, 3};
    FrameRect(c.dc(), &frame, red);
    HBRUSH old = SelectObject(c.dc(), red);
    Rectangle(c.dc(), 2, 1, 6, 5);  // black outline over the frame's corner, red inside
    SelectObject(c.dc(), old);
    DeleteObject(red);
    EXPECT_EQ(c.Picture(), (Rows{
                               "rrr...",
                               "r.####",
                               "rr#rr#",
                               "..#rr#",
                               "..####",
                           }));
}

// Without a pen there is no border to leave room for, so the brush fills all 3x3 pixels. The black
// pen has to be back before the second rectangle, or with a null brush nothing of it would show.
TEST(RectTest, RectangleWithNullPenFillsAllAndWithNullBrushOnlyOutlines) {
    TinyCanvas c(7, 3);
    HPEN oldPen = SelectObject(c.dc(), HPEN(GetStockObject(NULL_PEN)));
    HBRUSH oldBrush = SelectObject(c.dc(), HBRUSH(GetStockObject(GRAY_BRUSH)));
    Rectangle(c.dc(), 0, 0, 3, 3);
    SelectObject(c.dc(), oldPen);
    SelectObject(c.dc(), HBRUSH(GetStockObject(NULL_BRUSH)));
    Rectangle(c.dc(), 4, 0, 7, 3);
    SelectObject(c.dc(), oldBrush);
    EXPECT_EQ(c.Picture(), (Rows{"ggg.###", "ggg.#.#", "ggg.###"}));
}

// The dots are the border pixels whose x + y is even, counted around all four sides: (5, 1) is set
// and (5, 2) is not. They are inverted, not painted, so a second call turns them back.
TEST(RectTest, FocusRectIsDottedAndDrawingItTwiceRemovesIt) {
    TinyCanvas c(6, 4);
    const RECT r{0, 0, 6, 4};
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.Picture(), (Rows{"#.#.#.", ".....#", "#.....", ".#.#.#"}));
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.Picture(), (Rows{"......", "......", "......", "......"}));
    InvertRect(c.dc(), &r);
    EXPECT_EQ(c.Picture(), (Rows{"######", "######", "######", "######"}));
}

// The left and right edges are the same column here. Inverting it once for each edge would cancel
// out and leave nothing to see.
TEST(RectTest, FocusRectOneColumnWideInvertsEachPixelOnce) {
    TinyCanvas c(1, 3);
    const RECT r{0, 0, 1, 3};
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.Picture(), (Rows{"#", ".", "#"}));
}

// An 8x8 tile with one black pixel at its (0, 0), everything else white.
HBITMAP MarkedTile() {
    std::uint32_t bits[64];
    for (auto& b : bits) b = 0xFFFFFF;
    // The first pixel is the tile's top left. Its black is the only mark, so where it appears
    // shows how the tiling is placed.
    bits[0] = 0;
    return CreateBitmap(8, 8, 1, 32, bits);
}

// A tile's corner falls at the DC origin plus the brush origin. In the last case 2 + (-1) puts it
// at column 1, and it repeats at 9 and 17.
TEST(PatternBrushTest, TilesFromTheBrushOriginInLogicalCoordinates) {
    struct Case {
        POINT dcOrigin;
        POINT brushOrg;
        int firstX, firstY;  // surface position of a tile's (0, 0)
    } cases[] = {
        {{0, 0}, {0, 0}, 0, 0},
        {{3, 2}, {0, 0}, 3, 2},
        {{0, 0}, {5, 1}, 5, 1},
        {{2, 0}, {-1, 0}, 1, 0},
    };
    for (const Case& k : cases) {
        TinyCanvas c(20, 12, k.dcOrigin, RECT{0, 0, 20, 12});
        HBITMAP tile = MarkedTile();
        HBRUSH brush = CreatePatternBrush(tile);
        DeleteObject(tile);  // the brush keeps its own copy
        SetBrushOrg(c.dc(), k.brushOrg.x, k.brushOrg.y);
        // Starts at minus the origin, so that the fill begins at surface (0, 0). For the origin
        // (3, 2) that is (-3, -2), and what runs past the right and bottom is clipped.
        const RECT all{-k.dcOrigin.x, -k.dcOrigin.y, 20, 12};
        FillRect(c.dc(), &all, brush);
        DeleteObject(brush);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Left of or above the first tile the difference is negative. The remainder is
                // then negative too, but it is still 0 exactly at multiples of 8, so the test
                // holds on the whole surface.
                const bool mark = (x - k.firstX) % 8 == 0 && (y - k.firstY) % 8 == 0;
                EXPECT_EQ(c.surface().at(x, y) == 0, mark) << x << "," << y << " origin " << k.dcOrigin.x;
            }
        }
    }
}

}  // namespace
