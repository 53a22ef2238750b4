// The stock objects: made on first use, never deleted, not counted as live.
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/gdi_state.h"

namespace gdi::detail {
namespace {

constexpr int kStockIds = SUNARO_DIALOG_FONT + 1;

// The handles are indexed by stock id, and ids without an object keep an empty handle. The default
// bitmap has no id, so it is held apart; count follows the table entries added, not the ids
// filled.
struct StockSet {
    HGDIOBJ handles[kStockIds] = {};
    HBITMAP defaultBitmap;
    int count = 0;
};

HGDIOBJ AddStock(StockSet& set, GdiObject o) {
    o.stock = true;
    ++set.count;
    return Objects().add(std::move(o));
}

// Sets only the tile's first pixel, which is all FillSurfaceRect reads of a 1 x 1 brush; for a
// hollow one it returns before looking at the tile.
GdiObject Brush(BYTE grey, bool hollow = false) {
    GdiObject o{ObjectKind::Brush};
    o.brush.hollow = hollow;
    o.brush.tile[0][0] = ToDevice(RGB(grey, grey, grey));
    return o;
}

GdiObject Pen(int style, COLORREF c) {
    GdiObject o{ObjectKind::Pen};
    o.pen.style = style;
    o.pen.colour = ToDevice(c);
    return o;
}

// Keeps the address of the font, not a copy, so the font data must outlive the object.
GdiObject Font(const BitmapFont& f) {
    GdiObject o{ObjectKind::Font};
    o.font.font = &f;
    return o;
}

// The twenty colours a palette device reserved.
GdiObject DefaultPalette() {
    static const BYTE kColours[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    GdiObject o{ObjectKind::Palette};
    for (const auto& c : kColours) o.palette.entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    return o;
}

// The static's initializer runs once, on the first call, and later calls return the same set.
// Nothing called inside it may come back to Stock(), because the set is still being built.
StockSet& Stock() {
    static StockSet set = [] {
        StockSet s;
        s.handles[WHITE_BRUSH] = AddStock(s, Brush(255));
        s.handles[LTGRAY_BRUSH] = AddStock(s, Brush(192));
        s.handles[GRAY_BRUSH] = AddStock(s, Brush(128));
        s.handles[DKGRAY_BRUSH] = AddStock(s, Brush(64));
        s.handles[BLACK_BRUSH] = AddStock(s, Brush(0));
        s.handles[NULL_BRUSH] = AddStock(s, Brush(0, true));
        s.handles[WHITE_PEN] = AddStock(s, Pen(PS_SOLID, RGB(255, 255, 255)));
        s.handles[BLACK_PEN] = AddStock(s, Pen(PS_SOLID, RGB(0, 0, 0)));
        s.handles[NULL_PEN] = AddStock(s, Pen(PS_NULL, 0));
        s.handles[SYSTEM_FONT] = AddStock(s, Font(kSystemFontData));
        s.handles[SYSTEM_FIXED_FONT] = AddStock(s, Font(kFixedFontData));
        s.handles[SUNARO_DIALOG_FONT] = AddStock(s, Font(kDialogFontData));
        // Both ids share one handle, so the dialog font takes one table entry and is counted once.
        s.handles[ANSI_VAR_FONT] = s.handles[SUNARO_DIALOG_FONT];
        s.handles[DEFAULT_PALETTE] = AddStock(s, DefaultPalette());
        GdiObject one{ObjectKind::Bitmap};
        one.bitmap.surface = Surface(1, 1, 0);
        one.bitmap.bitsPixel = 1;
        s.defaultBitmap = HBITMAP(AddStock(s, std::move(one)));
        return s;
    }();
    return set;
}

}  // namespace

HGDIOBJ StockObject(int id) {
    // Ids in range but unassigned, such as 9 to 11, pass this test and still give an empty handle
    // from the table.
    if (id < 0 || id >= kStockIds) return HGDIOBJ{};
    return Stock().handles[id];
}

HBITMAP DefaultBitmap() {
    return Stock().defaultBitmap;
}

// Asking for the count builds the set if need be, so the answer is 14 even before any stock object
// has been used.
int StockCount() {
    return Stock().count;
}

}  // namespace gdi::detail

HGDIOBJ GetStockObject(int id) {
    return gdi::detail::StockObject(id);
}

namespace gdi {

HFONT DialogFont() {
    return HFONT(GetStockObject(SUNARO_DIALOG_FONT));
}

}  // namespace gdi
