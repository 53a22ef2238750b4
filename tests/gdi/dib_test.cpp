// DIBs of 1, 4, 8 and 24 bits drawn with SetDIBitsToDevice and loaded as
// bitmap resources: bottom-up rows, colour tables (short ones included),
// rows padded to 4 bytes, bands of scan lines; and palettes, which a
// true-colour surface keeps but never needs to realize.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi/tiny_canvas.h"
#include "platform/kernel/resource.h"

namespace {

using namespace gdi_test;

// A COLORREF keeps red in its lowest byte, while a DIB's colour table stores blue first, so the
// channels are taken out one by one: pure red, 0x0000FF, becomes {0, 0, 255, 0}. The tests can
// then name table colours with the same constants they draw with.
constexpr RGBQUAD Quad(COLORREF c) {
    return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
}

// BITMAPINFO declares room for one colour only. This has the same layout with a full table of 256
// directly behind the header, which is what lets info() cast it. The fields must stay in this
// order, header first, and the pointer lives only as long as the object.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// Everything not set here is zero, so table entries past those given are black. A used of 0 goes
// into biClrUsed as it is and stands for the full table of the depth, such as 16 colours for 4
// bits. The table may hold at most 256 entries.
DibInfo MakeInfo(int width, int height, int bits, std::vector<COLORREF> table, DWORD used = 0) {
    DibInfo d{};
    d.header.biSize = sizeof(BITMAPINFOHEADER);
    d.header.biWidth = width;
    d.header.biHeight = height;
    d.header.biPlanes = 1;
    d.header.biBitCount = static_cast<WORD>(bits);
    d.header.biCompression = BI_RGB;
    d.header.biClrUsed = used;
    for (std::size_t i = 0; i < table.size(); ++i) d.colours[i] = Quad(table[i]);
    return d;
}

struct DibCase {
    const char* what;
    DibInfo info;
    std::vector<BYTE> bits;  // bottom row first
    Rows expected;           // top row first
};

// The 1-bit case shows the reading order: its first row, 0xA0, starts with bits 1 0 1, which are
// white, red, white through the table, and that is the bottom row ".r.". In the 4-bit case 0x03
// 0x10 gives the indices 0, 3, 1 from the high nibble down, so ".g#". The 24-bit rows are nine
// bytes of blue, green, red and three bytes of padding; the padding is 9 and not 0, so that
// reading it as pixels would show.
std::vector<DibCase> ThreeByTwoCases() {
    std::vector<COLORREF> table8(256, kWhite);
    table8[1] = kBlack;
    table8[7] = kGrey;
    table8[200] = kRed;
    return {
        {"1 bit", MakeInfo(3, 2, 1, {kRed, kWhite}), {0xA0, 0, 0, 0, 0x40, 0, 0, 0}, {"r.r", ".r."}},
        {"4 bits",
         MakeInfo(3, 2, 4, {kWhite, kBlack, kRed, kGrey}),
         {0x03, 0x10, 0, 0, 0x12, 0x30, 0, 0},
         {"#rg", ".g#"}},
        // 201 colours in the table: index 250 has none and comes out black.
        {"8 bits, short table",
         MakeInfo(3, 2, 8, table8, 201),
         {0, 200, 0, 9, 200, 7, 250, 9},
         {"rg#", ".r."}},
        {"24 bits",
         MakeInfo(3, 2, 24, {}),
         {0, 0, 0, 0, 0, 255, 0, 0, 0, 9, 9, 9, 0, 0, 255, 255, 255, 255, 128, 128, 128, 9, 9, 9},
         {"r.g", "#r#"}},
    };
}

// The return value is the number of scan lines taken, here both rows.
TEST(DibTest, EachDepthDrawsBottomUpThroughItsColourTable) {
    for (const DibCase& k : ThreeByTwoCases()) {
        TinyCanvas c(3, 2);
        EXPECT_EQ(
            SetDIBitsToDevice(c.dc(), 0, 0, 3, 2, 0, 0, 0, 2, k.bits.data(), k.info.info(), DIB_RGB_COLORS),
            2)
            << k.what;
        EXPECT_EQ(c.Picture(), k.expected) << k.what;
    }
}

TEST(DibTest, LoadBitmapReadsTheSameDibsFromResources) {
    struct Stored {
        // The resource entries made below point into these buffers, so the buffers have to stay
        // alive until ClearResources.
        std::vector<BYTE> bytes;
    };
    std::vector<Stored> stored;
    for (const DibCase& k : ThreeByTwoCases()) {
        // Table entries stored in the resource: none for 24 bits, biClrUsed when it is set, else
        // one for each index of the depth. That gives 2, 16, 201 and 0 for the four cases.
        const std::size_t table =
            k.info.header.biBitCount == 24
                ? 0
                : (k.info.header.biClrUsed ? k.info.header.biClrUsed : 1u << k.info.header.biBitCount);
        // One byte of lead-in, so the header is not aligned.
        Stored s;
        s.bytes.resize(1 + sizeof(BITMAPINFOHEADER) + 4 * table);
        // Header and colours lie side by side in DibInfo, so one copy takes both. For the 8-bit
        // case it is 40 + 4 * 201 = 844 bytes, and the pixel bits then follow the shortened table
        // directly, where a loader has to look for them.
        std::memcpy(s.bytes.data() + 1, &k.info, s.bytes.size() - 1);
        s.bytes.insert(s.bytes.end(), k.bits.begin(), k.bits.end());
        stored.push_back(std::move(s));
    }
    const char* names[] = {"One", "Four", "Eight", "TwentyFour"};
    std::vector<kernel::Resource> table;
    for (std::size_t i = 0; i < stored.size(); ++i)
        table.push_back(
            {kernel::ResourceType::Bitmap, names[i], stored[i].bytes.data() + 1, stored[i].bytes.size() - 1});
    // The 8-bit DIB cut one byte short of its last row.
    table.push_back(
        {kernel::ResourceType::Bitmap, "Short", stored[2].bytes.data() + 1, stored[2].bytes.size() - 2});
    kernel::RegisterResources(table);

    // The same cases in the same order as when the bytes were stored, so index i matches names[i].
    const std::vector<DibCase> cases = ThreeByTwoCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HBITMAP bitmap = LoadBitmap(HINSTANCE{}, names[i]);
        ASSERT_TRUE(bitmap) << names[i];
        TinyCanvas c(3, 2);
        HDC memory = CreateCompatibleDC(c.dc());
        HBITMAP old = SelectObject(memory, bitmap);
        BitBlt(c.dc(), 0, 0, 3, 2, memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory DC before it can be deleted, as a selected object
        // refuses deletion.
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(bitmap);
        EXPECT_EQ(c.Picture(), cases[i].expected) << names[i];
    }
    EXPECT_TRUE(LoadBitmap(HINSTANCE{}, "twentyFOUR")) << "names match ignoring case";
    // The missing byte is only the padding of the last row. All pixels are there, and the load is
    // still refused.
    EXPECT_FALSE(LoadBitmap(HINSTANCE{}, "Short"));
    EXPECT_FALSE(LoadBitmap(HINSTANCE{}, "Missing"));
    kernel::ClearResources();
}

TEST(DibTest, OnlyTheScanLinesGivenAreDrawnCountedFromTheBottom) {
    // One column of four rows; the bits hold scan lines 1 and 2 only.
    const DibInfo info = MakeInfo(1, 4, 8, {kWhite, kBlack, kRed, kGrey});
    const BYTE band[] = {2, 0, 0, 0, 3, 0, 0, 0};
    TinyCanvas c(1, 4);
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 1, 4, 0, 0, 1, 2, band, info.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(c.Picture(), (Rows{".", "g", "r", "."}));
}

TEST(DibTest, SourceOffsetAndClippingPickTheRightPixels) {
    // 4x1: black red grey black; draw from column 1, two wide, at x = 2 of a
    // DC whose clip leaves out the last surface column.
    const DibInfo info = MakeInfo(4, 1, 8, {kWhite, kBlack, kRed, kGrey});
    const BYTE row[] = {1, 2, 3, 1};
    TinyCanvas c(5, 1, POINT{0, 0}, RECT{0, 0, 3, 1});
    // Source columns 1 and 2, red and grey, go to surface columns 2 and 3. The clip ends before
    // column 3, so only the red one arrives.
    SetDIBitsToDevice(c.dc(), 2, 0, 2, 1, 1, 0, 0, 1, row, info.info(), DIB_RGB_COLORS);
    EXPECT_EQ(c.Picture()[0], "..r..");
}

// Refused in turn are a compressed DIB, a depth of 16 bits, a height of 0, and 17 colours where 4
// bits can index only 16. The pixel bytes are all index 1, black in the tables that have it, so
// that drawing would leave a mark on the white canvas.
TEST(DibTest, UnsupportedDibsAreRefusedAndDrawNothing) {
    const BYTE bits[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    DibInfo rle = MakeInfo(2, 2, 8, {kBlack, kBlack});
    rle.header.biCompression = 1;
    DibInfo sixteen = MakeInfo(2, 2, 16, {});
    DibInfo noRows = MakeInfo(2, 0, 8, {kBlack, kBlack});
    DibInfo tooManyColours = MakeInfo(2, 2, 4, {kBlack}, 17);
    for (const DibInfo* d : {&rle, &sixteen, &noRows, &tooManyColours}) {
        TinyCanvas c(2, 2);
        EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 2, 2, 0, 0, 0, 2, bits, d->info(), DIB_RGB_COLORS), 0);
        EXPECT_EQ(c.Picture(), (Rows{"..", ".."}));
    }
    TinyCanvas c(2, 2);
    const DibInfo ok = MakeInfo(2, 2, 8, {kBlack, kBlack});
    // A good header does not help when the table is said to hold palette indices, or when there
    // are no bits.
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 2, 2, 0, 0, 0, 2, bits, ok.info(), DIB_PAL_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 2, 2, 0, 0, 0, 2, nullptr, ok.info(), DIB_RGB_COLORS), 0);
}

TEST(PaletteTest, APaletteIsKeptAndSelectedButRealizingChangesNothing) {
    // Laid out like a LOGPALETTE, whose own declaration has room for one entry only.
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[3];
    } logical{0x300, 3, {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}}};
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
    ASSERT_TRUE(palette);
    PALETTEENTRY back[4]{};
    // Four entries are asked for from index 1, but only 1 and 2 exist, so two are copied. back[1]
    // is therefore entry 2, the blue one.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 4, back), 2);
    EXPECT_EQ(back[1].peBlue, 255);
    TinyCanvas c(1, 1);
    HPALETTE old = SelectPalette(c.dc(), palette, FALSE);
    EXPECT_EQ(old, HPALETTE(GetStockObject(DEFAULT_PALETTE)));
    EXPECT_EQ(RealizePalette(c.dc()), 0);
    EXPECT_EQ(UpdateColors(c.dc()), 1);
    EXPECT_FALSE(DeleteObject(palette)) << "selected";
    SelectPalette(c.dc(), old, FALSE);
    EXPECT_TRUE(DeleteObject(palette));

    // The other requirements, one at a time: a version of 0x300 and at least one entry.
    logical.version = 0x200;
    EXPECT_FALSE(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
    logical.version = 0x300;
    logical.count = 0;
    EXPECT_FALSE(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
}

}  // namespace
