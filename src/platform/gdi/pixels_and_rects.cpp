// Pixels and rectangles: SetPixel and GetPixel, brush fills (made a tile at
// a time, later rows copied), frames, Rectangle, and the inverting focus and
// invert rectangles.
#include <cstring>
#include <utility>

#include "platform/gdi/gdi_draw.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi::detail;

namespace {

constexpr COLORREF kClrInvalid = 0xFFFFFFFF;
constexpr gdi::Pixel kInvert = 0x00FFFFFF;
// Rows narrower than this are made pixel by pixel rather than copied.
constexpr int kNarrowRow = 16;

int Mod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Fills `width` pixels with the tile row repeated, starting at its column
// `phase`: one period pixel by pixel, then the row so far copied after itself.
void FillRowFromTile(gdi::Pixel* row, int width, const gdi::Pixel* tile, int period, int phase) {
    const int first = width < period ? width : period;
    for (int x = 0; x < first; ++x) {
        row[x] = tile[phase];
        if (++phase == period) phase = 0;
    }
    for (int done = first; done < width;) {
        const int n = done < width - done ? done : width - done;
        std::memcpy(row + done, row, static_cast<std::size_t>(n) * sizeof(gdi::Pixel));
        done += n;
    }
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

void FillSurfaceSolid(DeviceContext& d, RECT r, Pixel p) {
    if (IsEmpty(r)) return;
    const std::size_t width = static_cast<std::size_t>(r.right - r.left);
    for (int y = r.top; y < r.bottom; ++y) FillPixels(d.target->row(y) + r.left, width, p);
}

void FillSurfaceRect(DeviceContext& d, RECT r, const BrushData& brush) {
    if (brush.hollow || IsEmpty(r)) return;
    if (brush.width == 1 && brush.height == 1) {
        FillSurfaceSolid(d, r, brush.tile[0][0]);
        return;
    }
    // The tile's (0, 0) falls on the brush origin, in logical coordinates.
    const int dx = d.state.origin.x + d.state.brushOrg.x;
    const int dy = d.state.origin.y + d.state.brushOrg.y;
    const int width = r.right - r.left;
    const int phase = Mod(r.left - dx, brush.width);
    // The first tile-height rows are made from the tile; every later row is
    // the row one tile above it again, unless rows are too narrow to gain.
    const int height = r.bottom - r.top;
    const int made = width < kNarrowRow || height < brush.height ? height : brush.height;
    for (int y = r.top; y < r.top + made; ++y) {
        FillRowFromTile(d.target->row(y) + r.left, width, brush.tile[Mod(y - dy, brush.height)], brush.width,
                        phase);
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    for (int y = r.top + made; y < r.bottom; ++y) {
        std::memcpy(d.target->row(y) + r.left, d.target->row(y - brush.height) + r.left, bytes);
    }
}

}  // namespace gdi::detail

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* d = Dcs().get(dc);
    if (!d) return kClrInvalid;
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
        RECT sides[4];
        int n = 0;
        FrameSides(all, sides, n);
        for (int i = 0; i < n; ++i) FillSurfaceSolid(*d, ToSurface(*d, sides[i]), pen->pen.colour);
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
