// Creating, selecting and deleting pens, brushes, bitmaps and fonts.
#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/stock_objects.h"

using namespace gdi::detail;

HPEN CreatePen(int style, int width, COLORREF colour) {
    (void)width;
    // A range test is enough because the pen styles are consecutive numbers from PS_SOLID to
    // PS_NULL.
    if (style < PS_SOLID || style > PS_NULL) return HPEN{};
    GdiObject o(ObjectKind::Pen);
    o.pen.style = style;
    o.pen.colour = ToDevice(colour);
    return HPEN(Objects().add(std::move(o)));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    GdiObject o(ObjectKind::Brush);
    // A new BrushData is already a 1x1 tile, so one pixel describes the whole brush.
    o.brush.tile[0][0] = ToDevice(colour);
    return HBRUSH(Objects().add(std::move(o)));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const GdiObject* b = ObjectOf(bitmap, ObjectKind::Bitmap);
    // An empty surface would give a tile with no width or height, so it is refused.
    if (!b || b->bitmap.surface.empty()) return HBRUSH{};
    const gdi::Surface& s = b->bitmap.surface;
    GdiObject o(ObjectKind::Brush);
    // The limit of 8 matches the fixed tile array; a 20x5 bitmap gives an 8x5 tile.
    o.brush.width = std::min(s.width(), 8);
    o.brush.height = std::min(s.height(), 8);
    for (int y = 0; y < o.brush.height; ++y)
        for (int x = 0; x < o.brush.width; ++x) o.brush.tile[y][x] = s.at(x, y);
    return HBRUSH(Objects().add(std::move(o)));
}

namespace {

// Swaps `slot` for `h` after checking that `h` names an object of `kind`.
template <class H>
H Swap(HDC dc, H h, ObjectKind kind, H DcState::*slot) {
    DeviceContext* d = DcOf(dc);
    // Both checks come before the store, so a refused call leaves the old selection in place.
    if (!d || !ObjectOf(h, kind)) return H{};
    H old = d->state.*slot;
    d->state.*slot = h;
    return old;
}

}  // namespace

HPEN SelectObject(HDC dc, HPEN pen) {
    return Swap(dc, pen, ObjectKind::Pen, &DcState::pen);
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
    return Swap(dc, brush, ObjectKind::Brush, &DcState::brush);
}

HFONT SelectObject(HDC dc, HFONT font) {
    return Swap(dc, font, ObjectKind::Font, &DcState::font);
}

// Does not go through Swap, because a new bitmap also changes the DC's target, origin and clip
// rectangle.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    DeviceContext* d = DcOf(dc);
    GdiObject* b = ObjectOf(bitmap, ObjectKind::Bitmap);
    if (!d || !b) return HBITMAP{};
    GDI_ASSERT(d->memory, "a bitmap selected into a DC that is not a memory DC");
    if (!d->memory) return HBITMAP{};
    const HBITMAP old = d->state.bitmap;
    // Must come before the IsSelected test, which would find the bitmap in this very DC and refuse
    // it. Selecting the same bitmap again thus also keeps the origin and clip as they are.
    if (old == bitmap) return old;
    // A bitmap is drawn into through one DC at a time; the default 1x1
    // bitmap is shared by every new memory DC.
    if (bitmap != DefaultBitmap() && IsSelected(bitmap)) return HBITMAP{};
    d->state.bitmap = bitmap;
    d->target = &b->bitmap.surface;
    d->state.origin = POINT{0, 0};
    // The old clip was cut to the previous bitmap, so it is replaced and not narrowed: after the
    // 1x1 default, a 64x48 bitmap opens the clip to (0, 0, 64, 48).
    d->state.clip = ClipToSurface(d->target, RECT{0, 0, d->target->width(), d->target->height()});
    return old;
}

// Looks up the kind and converts to the typed handle, which picks the matching overload above. A
// dead handle returns null without an assertion; a palette asserts and then returns null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const GdiObject* o = Objects().get(object);
    if (!o) return HGDIOBJ{};
    switch (o->kind) {
        case ObjectKind::Pen:
            return SelectObject(dc, HPEN(object));
        case ObjectKind::Brush:
            return SelectObject(dc, HBRUSH(object));
        case ObjectKind::Bitmap:
            return SelectObject(dc, HBITMAP(object));
        case ObjectKind::Font:
            return SelectObject(dc, HFONT(object));
        case ObjectKind::Palette:
            break;
    }
    GDI_ASSERT(false, "a palette goes through SelectPalette");
    return HGDIOBJ{};
}

BOOL DeleteObject(HGDIOBJ object) {
    const GdiObject* o = Objects().get(object);
    // IsSelected also searches the saved states, so an object held only by a SaveDC level stays
    // alive; RestoreDC could otherwise select a deleted one.
    if (!o || o->stock || IsSelected(object)) return FALSE;
    Objects().remove(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    const GdiObject* o = Objects().get(object);
    // A buffer too small for a whole BITMAP is refused, never partly filled.
    if (!o || o->kind != ObjectKind::Bitmap || !buffer || size < static_cast<int>(sizeof(BITMAP))) return 0;
    const gdi::Surface& s = o->bitmap.surface;
    // Starts zeroed, so the fields not set below, such as the bits pointer, reach the caller as
    // zero.
    BITMAP bm{};
    bm.bmWidth = s.width();
    bm.bmHeight = s.height();
    bm.bmWidthBytes = s.width() * 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<BYTE>(o->bitmap.bitsPixel);
    std::memcpy(buffer, &bm, sizeof bm);
    return static_cast<int>(sizeof bm);
}

namespace gdi {

int LiveObjectCount() {
    // Must be read before the live count: stock objects created after it would be subtracted
    // without having been counted. With 12 live objects and 9 of them stock, the result is 3. DCs
    // are counted apart, by LiveDCCount.
    const int stock = detail::StockCount();  // makes the stock objects first
    return static_cast<int>(detail::Objects().live()) - stock;
}

}  // namespace gdi
