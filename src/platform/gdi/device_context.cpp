// Creating and deleting DCs (over a window's surface or on a memory bitmap),
// their drawing state, and SaveDC/RestoreDC.
#include <utility>

#include "platform/gdi/gdi_dc.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/surface_dc.h"

using namespace gdi::detail;

namespace gdi::detail {

// Leaves the bitmap handle for the caller to fill in; colours and background mode come from
// DcState's own initial values. A null target gives an empty clip rectangle.
DcState DefaultState(Surface* target, POINT origin, RECT clip) {
    DcState s;
    s.origin = origin;
    s.clip = ClipToSurface(target, clip);
    s.pen = HPEN(StockObject(BLACK_PEN));
    s.brush = HBRUSH(StockObject(WHITE_BRUSH));
    s.palette = HPALETTE(StockObject(DEFAULT_PALETTE));
    s.font = HFONT(StockObject(SYSTEM_FONT));
    return s;
}

}  // namespace gdi::detail

namespace {

// A handle that finds no object passes as well, since there is nothing it could keep alive.
bool IsOwnStock(HGDIOBJ h) {
    const GdiObject* o = Objects().get(h);
    return !o || o->stock;
}

// A DC deleted with objects of its own still selected would keep them from
// ever being deleted; that is the caller's mistake.
void CheckNothingSelected(const DeviceContext& d) {
    const DcState& s = d.state;
    const bool clean = IsOwnStock(s.pen) && IsOwnStock(s.brush) && IsOwnStock(s.bitmap) &&
                       IsOwnStock(s.palette) && IsOwnStock(s.font);
    GDI_ASSERT(clean, "a DC deleted with objects still selected");
}

// target is a pointer worked out from state.bitmap and is not part of DcState, so this must run
// again whenever a whole state is replaced. A window's DC keeps the surface it was created with.
// If the bitmap is not found the target becomes null, and DcOf then empties the clip rectangle.
void PointTargetAtBitmap(DeviceContext& d) {
    if (!d.memory) return;
    GdiObject* b = ObjectOf(d.state.bitmap, ObjectKind::Bitmap);
    d.target = b ? &b->bitmap.surface : nullptr;
}

}  // namespace

namespace gdi {

// The DC keeps only the pointer, so the surface must stay alive at the same address for as long as
// the DC is used.
HDC CreateSurfaceDC(Surface* target, POINT origin, RECT clip) {
    if (!target) return HDC{};
    DeviceContext d;
    d.target = target;
    d.state = DefaultState(target, origin, clip);
    return Dcs().add(std::move(d));
}

void DeleteSurfaceDC(HDC dc) {
    DeviceContext* d = DcOf(dc);
    GDI_ASSERT(d == nullptr || !d->memory, "DeleteSurfaceDC on a memory DC");
    if (!d || d->memory) return;
    CheckNothingSelected(*d);
    Dcs().remove(dc);
}

// Changes the current state only: states already saved keep their old origin and clip, and
// RestoreDC brings those back.
void SetSurfaceDCGeometry(HDC dc, POINT origin, RECT clip) {
    DeviceContext* d = DcOf(dc);
    if (!d || d->memory) return;
    d->state.origin = origin;
    d->state.clip = ClipToSurface(d->target, clip);
}

}  // namespace gdi

HDC CreateCompatibleDC(HDC) {
    DeviceContext d;
    d.memory = true;
    d.state = DefaultState(nullptr, POINT{0, 0}, RECT{});
    // The order matters: the bitmap handle gives the target, and the target gives the clip.
    // Cutting the clip while the target is still null would leave it empty, and nothing could be
    // drawn.
    d.state.bitmap = DefaultBitmap();
    PointTargetAtBitmap(d);
    d.state.clip = ClipToSurface(d.target, RECT{0, 0, 1, 1});
    return Dcs().add(std::move(d));
}

BOOL DeleteDC(HDC dc) {
    DeviceContext* d = DcOf(dc);
    if (!d) return FALSE;
    GDI_ASSERT(d->memory, "DeleteDC on a window's DC");
    if (!d->memory) return FALSE;
    CheckNothingSelected(*d);
    Dcs().remove(dc);
    return TRUE;
}

// The level returned is the new depth of the stack, so 0 is free to mean failure. The current
// state carries on unchanged.
int SaveDC(HDC dc) {
    DeviceContext* d = DcOf(dc);
    if (!d) return 0;
    d->saved.push_back(d->state);
    return static_cast<int>(d->saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
    DeviceContext* d = DcOf(dc);
    if (!d || d->saved.empty()) return FALSE;
    const int depth = static_cast<int>(d->saved.size());
    // Negative levels count back from the newest. With three states saved, -1 gives index 2 and
    // level 1 gives index 0; level 0 gives -1 and level 4 gives 3, both refused below.
    const int index = level < 0 ? depth + level : level - 1;
    if (index < 0 || index >= depth) return FALSE;
    // Copied before the resize, which destroys this entry along with the later ones.
    d->state = d->saved[static_cast<std::size_t>(index)];
    d->saved.resize(static_cast<std::size_t>(index));
    PointTargetAtBitmap(*d);
    return TRUE;
}

// A bad DC yields 0, which is also the value of black, so the result alone does not reveal the
// failure.
COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return ExchangeState(dc, &DcState::textColour, colour);
}

COLORREF GetTextColor(HDC dc) {
    return ReadState(dc, &DcState::textColour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return ExchangeState(dc, &DcState::bkColour, colour);
}

COLORREF GetBkColor(HDC dc) {
    return ReadState(dc, &DcState::bkColour);
}

int SetBkMode(HDC dc, int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return ExchangeState(dc, &DcState::bkMode, mode);
}

int GetBkMode(HDC dc) {
    return ReadState(dc, &DcState::bkMode);
}

DWORD SetBrushOrg(HDC dc, int x, int y) {
    return DcOf(dc) ? PackPoint(ExchangeState(dc, &DcState::brushOrg, POINT{x, y})) : 0;
}

// Each coordinate is cut to 16 bits: (3, 5) comes back as 0x00050003, and an x of -1 as 0xFFFF in
// the low word.
DWORD GetBrushOrg(HDC dc) {
    return PackPoint(ReadState(dc, &DcState::brushOrg));
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* d = DcOf(dc);
    if (!d) return 0;
    // ToSurface intersects with the present clip, so repeated calls can only shrink it. With
    // origin (10, 10) and a clip of 0 to 100 both ways, the rectangle (0, 0, 50, 50) leaves 10 to
    // 60. RestoreDC can bring a wider clip back.
    d->state.clip = ToSurface(*d, RECT{left, top, right, bottom});
    return IsEmpty(d->state.clip) ? 0 : 1;
}

int GetClipBox(HDC dc, RECT* rect) {
    const DeviceContext* d = DcOf(dc);
    if (!d || !rect) return 0;
    *rect = kernel::Offset(d->state.clip, -d->state.origin.x, -d->state.origin.y);
    return IsEmpty(d->state.clip) ? 0 : 1;
}
