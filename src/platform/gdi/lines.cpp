// The current position and LineTo: a one-pixel line in the selected pen
// from the current position up to, not including, the end point.
#include <cstdlib>
#include <utility>

#include "platform/gdi/gdi_draw.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi::detail;

namespace {

// The pixels from `from` up to, not including, `to` (the same on the other
// axis): the half-open run [first, end) either way round.
void Run(int from, int to, int& first, int& end) {
    first = from < to ? from : to + 1;
    end = from < to ? to : from + 1;
}

// A horizontal or vertical line: its run clipped once, then stored.
void StraightLine(DeviceContext& d, POINT from, POINT to, gdi::Pixel ink) {
    RECT r;
    if (from.y == to.y) {
        Run(from.x, to.x, r.left, r.right);
        r.top = from.y;
        r.bottom = from.y + 1;
    } else {
        Run(from.y, to.y, r.top, r.bottom);
        r.left = from.x;
        r.right = from.x + 1;
    }
    FillSurfaceSolid(d, ToSurface(d, r), ink);
}

void Plot(DeviceContext& d, int x, int y, gdi::Pixel p) {
    x += d.state.origin.x;
    y += d.state.origin.y;
    const RECT& c = d.state.clip;
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) d.target->set(x, y, p);
}

}  // namespace

DWORD MoveTo(HDC dc, int x, int y) {
    return PackPoint(ExchangeState(dc, &DcState::position, POINT{x, y}));
}

DWORD GetCurrentPosition(HDC dc) {
    return PackPoint(ReadState(dc, &DcState::position));
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* d = DcOf(dc);
    if (!d) return FALSE;
    const POINT from = std::exchange(d->state.position, POINT{x, y});
    const GdiObject* pen = ObjectOf(d->state.pen, ObjectKind::Pen);
    if (!pen || pen->pen.style == PS_NULL || IsEmpty(d->state.clip)) return TRUE;
    const gdi::Pixel ink = pen->pen.colour;
    if (from.x == x || from.y == y) {
        StraightLine(*d, from, POINT{x, y}, ink);
        return TRUE;
    }
    // Bresenham over the major axis; the loop stops before the end point.
    const int dx = std::abs(x - from.x), sx = from.x < x ? 1 : -1;
    const int dy = -std::abs(y - from.y), sy = from.y < y ? 1 : -1;
    int err = dx + dy;
    int px = from.x, py = from.y;
    while (px != x || py != y) {
        Plot(*d, px, py, ink);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
    return TRUE;
}
