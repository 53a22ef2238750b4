// Pixels and rectangles: SetPixel (the hot path of glyph drawing), brush
// fills, frames, Rectangle, and the inverting focus and invert rectangles.
#include <utility>

#include "platform/gdi/gdi_draw.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi::detail;

namespace {

constexpr COLORREF kClrInvalid = 0xFFFFFFFF;
constexpr gdi::Pixel kInvert = 0x00FFFFFF;

int Mod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Inverts the pixels of `r` (surface coordinates, clipped); with `dotted`
// only those whose logical x + y is even, the dots of a focus rectangle.
void InvertSurfaceRect(DeviceContext& d, RECT r, bool dotted) {
    if (IsEmpty(r)) return;
    const POINT o = d.state.origin;
    for (int y = r.top; y < r.bottom; ++y) {
        gdi::Pixel* row = d.target->row(y);
        for (int x = r.left; x < r.right; ++x) {
            if (!dotted || Mod(x - o.x + y - o.y, 2) == 0) row[x] ^= kInvert;
        }
    }
}

// The four sides of a frame one pixel wide, without overlaps.
void FrameSides(RECT r, RECT sides[4], int& count) {
    count = 0;
    if (IsEmpty(r)) return;
    sides[count++] = RECT{r.left, r.top, r.right, r.top + 1};
    if (r.bottom - r.top > 1) sides[count++] = RECT{r.left, r.bottom - 1, r.right, r.bottom};
    if (r.bottom - r.top > 2) {
        sides[count++] = RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1};
        if (r.right - r.left > 1) sides[count++] = RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1};
    }
}

const BrushData* BrushOf(HBRUSH h) {
    const GdiObject* o = ObjectOf(h, ObjectKind::Brush);
    return o ? &o->brush : nullptr;
}

}  // namespace

namespace gdi::detail {

void FillSurfaceRect(DeviceContext& d, RECT r, const BrushData& brush) {
    if (brush.hollow || IsEmpty(r)) return;
    if (brush.width == 1 && brush.height == 1) {
        const Pixel p = brush.tile[0][0];
        for (int y = r.top; y < r.bottom; ++y) {
            Pixel* row = d.target->row(y);
            for (int x = r.left; x < r.right; ++x) row[x] = p;
        }
        return;
    }
    // The tile's (0, 0) falls on the brush origin, in logical coordinates.
    const int dx = d.state.origin.x + d.state.brushOrg.x;
    const int dy = d.state.origin.y + d.state.brushOrg.y;
    const int startPhase = Mod(r.left - dx, brush.width);
    for (int y = r.top; y < r.bottom; ++y) {
        Pixel* row = d.target->row(y);
        const Pixel* tile = brush.tile[Mod(y - dy, brush.height)];
        // Walk the tile's columns alongside the row: no division per pixel.
        int phase = startPhase;
        for (int x = r.left; x < r.right; ++x) {
            row[x] = tile[phase];
            if (++phase == brush.width) phase = 0;
        }
    }
}

}  // namespace gdi::detail

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* d = hotDc.dc;
    if (dc.value != hotDc.handle || !d) {
        d = Dcs().get(dc);
        if (!d) return kClrInvalid;
        hotDc = HotDc{dc.value, d};
    }
    x += d->state.origin.x;
    y += d->state.origin.y;
    const RECT& c = d->state.clip;
    if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return kClrInvalid;
    d->target->set(x, y, ToDevice(colour));  // also bounded by the surface, should it shrink
    return colour & 0x00FFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const DeviceContext* d = Dcs().get(dc);
    if (!d) return kClrInvalid;
    x += d->state.origin.x;
    y += d->state.origin.y;
    const RECT& c = d->state.clip;
    if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) return kClrInvalid;
    return gdi::ToColorRef(d->target->at(x, y));
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* d = DcOf(dc);
    const BrushData* b = BrushOf(brush);
    if (!d || !b || !rect) return 0;
    FillSurfaceRect(*d, ToSurface(*d, *rect), *b);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* d = DcOf(dc);
    const BrushData* b = BrushOf(brush);
    if (!d || !b || !rect) return 0;
    RECT sides[4];
    int n = 0;
    FrameSides(*rect, sides, n);
    for (int i = 0; i < n; ++i) FillSurfaceRect(*d, ToSurface(*d, sides[i]), *b);
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* d = DcOf(dc);
    if (!d) return FALSE;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const RECT all{left, top, right, bottom};
    const GdiObject* pen = ObjectOf(d->state.pen, ObjectKind::Pen);
    const bool outline = pen && pen->pen.style != PS_NULL;
    const BrushData* brush = BrushOf(d->state.brush);
    if (brush) {
        const RECT inside = outline ? RECT{left + 1, top + 1, right - 1, bottom - 1} : all;
        FillSurfaceRect(*d, ToSurface(*d, inside), *brush);
    }
    if (outline) {
        BrushData ink;
        ink.tile[0][0] = pen->pen.colour;
        RECT sides[4];
        int n = 0;
        FrameSides(all, sides, n);
        for (int i = 0; i < n; ++i) FillSurfaceRect(*d, ToSurface(*d, sides[i]), ink);
    }
    return TRUE;
}

void DrawFocusRect(HDC dc, const RECT* rect) {
    DeviceContext* d = DcOf(dc);
    if (!d || !rect) return;
    RECT sides[4];
    int n = 0;
    FrameSides(*rect, sides, n);
    for (int i = 0; i < n; ++i) InvertSurfaceRect(*d, ToSurface(*d, sides[i]), true);
}

void InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* d = DcOf(dc);
    if (!d || !rect) return;
    InvertSurfaceRect(*d, ToSurface(*d, *rect), false);
}
