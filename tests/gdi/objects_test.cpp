// Object and DC lifetimes: what SelectObject hands back, deletion refused
// for selected and stock objects, stale and mistyped handles, SaveDC and
// RestoreDC, memory DCs on bitmaps, and no leak after a sequence of use.
#include <gtest/gtest.h>

#include "gdi/tiny_canvas.h"

namespace {

using namespace gdi_test;

// A new DC starts with the stock black pen, white brush and system font, which is what the first
// selections hand back. Each kind has its own place in the DC: choosing a brush does not disturb
// the pen, so the pen still comes back after the brush and font have been selected.
TEST(ObjectTest, SelectReturnsThePreviousObjectOfItsKind) {
    TinyCanvas c(2, 2);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    EXPECT_EQ(SelectObject(c.dc(), pen), HPEN(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(SelectObject(c.dc(), brush), HBRUSH(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(SelectObject(c.dc(), gdi::DialogFont()), HFONT(GetStockObject(SYSTEM_FONT)));
    // The generic form dispatches on the object's kind.
    EXPECT_EQ(SelectObject(c.dc(), GetStockObject(BLACK_PEN)), HGDIOBJ(pen));
    EXPECT_EQ(SelectObject(c.dc(), HGDIOBJ(GetStockObject(WHITE_BRUSH))), HGDIOBJ(brush));
    // The canvas's DC gets its first font back. The pen and brush were already replaced by the two
    // generic calls above, and only for that reason can they be deleted next.
    SelectObject(c.dc(), HFONT(GetStockObject(SYSTEM_FONT)));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(ObjectTest, DeletionIsRefusedWhileSelectedAndForStockObjects) {
    // Taken before the canvas exists, while the last check runs with the canvas still alive. The
    // counts agree only if the canvas adds nothing to the object count and the stock objects
    // fetched on the way add nothing either.
    const int before = gdi::LiveObjectCount();
    TinyCanvas c(2, 2);
    HBRUSH brush = CreateSolidBrush(kRed);
    HBRUSH old = SelectObject(c.dc(), brush);
    EXPECT_FALSE(DeleteObject(brush));
    // Still usable: the refusal left it alone.
    const RECT r{0, 0, 1, 1};
    EXPECT_EQ(FillRect(c.dc(), &r, brush), 1);
    EXPECT_EQ(c.Picture()[0], "r.");
    SelectObject(c.dc(), old);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush)) << "a stale handle";
    for (int id : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                   BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_PALETTE, SUNARO_DIALOG_FONT}) {
        ASSERT_TRUE(GetStockObject(id)) << id;
        EXPECT_FALSE(DeleteObject(GetStockObject(id))) << id;
    }
    // Numbers outside the stock set give a null handle.
    EXPECT_FALSE(GetStockObject(-1));
    EXPECT_FALSE(GetStockObject(99));
    EXPECT_EQ(gdi::LiveObjectCount(), before);
}

TEST(ObjectTest, StaleHandlesAreRefusedNotReused) {
    TinyCanvas c(2, 2);
    HBRUSH first = CreateSolidBrush(kRed);
    DeleteObject(first);
    HBRUSH second = CreateSolidBrush(kBlack);  // may take the same slot
    // The handles must differ even when the slot is the same, so a handle has to carry more than
    // its slot.
    EXPECT_NE(first, second);
    const RECT r{0, 0, 2, 2};
    // Were the old handle taken for the new brush, the canvas would turn black. It stays white,
    // and both calls report failure.
    EXPECT_EQ(FillRect(c.dc(), &r, first), 0);
    EXPECT_FALSE(SelectObject(c.dc(), first));
    EXPECT_EQ(c.Picture(), (Rows{"..", ".."}));
    DeleteObject(second);
}

TEST(ObjectTest, LiveCountsReturnToWhereTheyStartedAfterUse) {
    const int objects = gdi::LiveObjectCount();
    const int dcs = gdi::LiveDCCount();
    {
        TinyCanvas c(4, 4);
        HDC memory = CreateCompatibleDC(c.dc());
        HBITMAP bitmap = CreateCompatibleBitmap(c.dc(), 4, 4);
        HBITMAP oldBitmap = SelectObject(memory, bitmap);
        HPEN pen = CreatePen(PS_SOLID, 1, kRed);
        HPEN oldPen = SelectObject(memory, pen);
        HBRUSH pattern = CreatePatternBrush(bitmap);
        // The bitmap, the pen and the pattern brush. The DCs are counted apart: the canvas's and
        // the memory DC make two.
        EXPECT_EQ(gdi::LiveObjectCount(), objects + 3);
        EXPECT_EQ(gdi::LiveDCCount(), dcs + 2);
        // The first pen and bitmap go back before the DC is deleted. Deleting it with the test's
        // own objects selected is an error, and those objects would then refuse to be deleted.
        SelectObject(memory, oldPen);
        SelectObject(memory, oldBitmap);
        EXPECT_TRUE(DeleteDC(memory));
        for (HGDIOBJ o : {HGDIOBJ(bitmap), HGDIOBJ(pen), HGDIOBJ(pattern)}) EXPECT_TRUE(DeleteObject(o));
    }
    // The canvas ended with the block above, so its DC must be gone from the count as well.
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(gdi::LiveDCCount(), dcs);
}

TEST(ObjectTest, AHandleOfTheWrongKindIsAProgrammersError) {
    TinyCanvas c(2, 2);
    HBRUSH brush = CreateSolidBrush(kRed);
    // The double cast gets a brush past the typed overloads, which would otherwise stop it at
    // compile time. In a debug build the call runs in a child process that must die with this
    // message; in a release build it runs here.
    EXPECT_DEBUG_DEATH(SelectObject(c.dc(), HPEN(HGDIOBJ(brush))), "wrong kind");
    // In a release build the call is refused and nothing changes.
    const RECT r{0, 0, 2, 2};
    Rectangle(c.dc(), r.left, r.top, r.right, r.bottom);
    // A 2x2 rectangle is all outline, so four black pixels show that the stock pen is still the
    // selected one.
    EXPECT_EQ(c.Picture(), (Rows{"##", "##"}));
    DeleteObject(brush);
}

TEST(ObjectTest, DeletingADcWithObjectsStillSelectedIsAProgrammersError) {
    HDC memory = CreateCompatibleDC(HDC{});
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(memory, pen);
    EXPECT_DEBUG_DEATH(DeleteDC(memory), "still selected");
    // A release build deletes the DC anyway, which frees the pen; a debug
    // build still holds it here, outside the dying child.
    if (SelectObject(memory, HPEN(GetStockObject(BLACK_PEN)))) DeleteDC(memory);
    // In a release build the SelectObject above meets a DC that is already gone and returns null,
    // so the DC is not deleted a second time.
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(DcStateTest, RestoreDcBringsBackTheWholeStateAsOneUnit) {
    TinyCanvas c(4, 1);
    SetTextColor(c.dc(), kRed);
    // Levels count from 1. This one keeps the red text colour and the defaults for everything
    // changed below.
    const int level = SaveDC(c.dc());
    EXPECT_EQ(level, 1);
    HBRUSH brush = CreateSolidBrush(kGrey);
    SelectObject(c.dc(), brush);
    SetTextColor(c.dc(), kBlack);
    SetBkMode(c.dc(), TRANSPARENT);
    SetBrushOrg(c.dc(), 3, 4);
    IntersectClipRect(c.dc(), 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(c.dc()), 2);
    EXPECT_FALSE(DeleteObject(brush)) << "selected in a saved state";
    // Going back to level 1 also throws away level 2, which was saved later. That leaves nothing
    // for -1, the most recent save, to restore.
    EXPECT_TRUE(RestoreDC(c.dc(), level));
    EXPECT_FALSE(RestoreDC(c.dc(), -1)) << "both saved states are gone";
    EXPECT_EQ(GetTextColor(c.dc()), kRed);
    EXPECT_EQ(GetBkMode(c.dc()), OPAQUE);
    EXPECT_EQ(GetBrushOrg(c.dc()), 0u);
    // The clip had been cut to a single pixel, so four drawn pixels show that it came back too.
    Rectangle(c.dc(), 0, 0, 4, 1);  // the whole surface again, in the white brush
    EXPECT_EQ(c.Picture()[0], "####");
    // The brush was held by the current state and by level 2. Both are gone, so nothing holds it
    // any more.
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(DcStateTest, BadModesAndHandlesAreRefused) {
    TinyCanvas c(1, 1);
    EXPECT_EQ(SetBkMode(c.dc(), 7), 0);
    // The mode handed back is still OPAQUE, so the refused 7 changed nothing.
    EXPECT_EQ(SetBkMode(c.dc(), TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(HDC{}, OPAQUE), 0);
    EXPECT_FALSE(RestoreDC(c.dc(), 1));
    EXPECT_FALSE(TextOut(HDC{}, 0, 0, "x", 1));
    EXPECT_EQ(GetTextExtent(HDC{}, "x", 1), 0u);
}

TEST(MemoryDcTest, DrawsIntoTheSelectedBitmapAndBlitsToAWindow) {
    TinyCanvas window(4, 2);
    HDC memory = CreateCompatibleDC(window.dc());
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc(), 2, 2);
    HBITMAP old = SelectObject(memory, bitmap);
    // A memory DC has a bitmap of its own from the start. It must be kept here, as putting it back
    // is what frees the test's bitmap later.
    ASSERT_TRUE(old);
    const RECT all{0, 0, 9, 9};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(memory, &all, red);  // clipped to the 2x2 bitmap
    SetPixel(memory, 1, 1, kBlack);
    EXPECT_TRUE(BitBlt(window.dc(), 1, 0, 2, 2, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(window.Picture(), (Rows{".rr.", ".r#."}));
    // A bitmap is drawn through one DC at a time, and never through a window DC.
    HDC other = CreateCompatibleDC(HDC{});
    // The bitmap is still in the first memory DC, so the second cannot take it and it cannot be
    // deleted.
    EXPECT_FALSE(SelectObject(other, bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    SelectObject(memory, old);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(red));
}

TEST(MemoryDcTest, BitBltWithinOneSurfaceReadsTheOriginalPixels) {
    TinyCanvas c(4, 1);
    SetPixel(c.dc(), 0, 0, kRed);
    SetPixel(c.dc(), 1, 0, kBlack);
    // Columns 0 to 2 move one to the right over themselves. Copying from left to right in place
    // would read the red pixel again and again and give "rrrr".
    BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(c.Picture()[0], "rr#.");
}

// Rows here are padded to 2 bytes, not to the 4 of a DIB, so the second row starts at the third
// byte. The highest bit is the leftmost pixel: 0xA0 starts with 1 0 1.
TEST(MemoryDcTest, CreateBitmapFromMonochromeRowsPaddedToAWord) {
    const BYTE rows[] = {0xA0, 0x00, 0x40, 0x00};  // 3 pixels wide: 1 0 1, then 0 1 0
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 1, rows);
    ASSERT_TRUE(bitmap);
    BITMAP info{};
    // GetObject returns the number of bytes it filled in.
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    TinyCanvas c(3, 2);
    HDC memory = CreateCompatibleDC(c.dc());
    HBITMAP old = SelectObject(memory, bitmap);
    BitBlt(c.dc(), 0, 0, 3, 2, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(c.Picture(), (Rows{".#.", "#.#"}));  // set bits are white
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    EXPECT_FALSE(CreateBitmap(2, 2, 1, 8, nullptr)) << "an unsupported format";
    EXPECT_FALSE(CreateBitmap(0, 2, 1, 32, nullptr));
}

}  // namespace
