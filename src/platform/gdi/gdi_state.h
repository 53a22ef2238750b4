// Inside the GDI layer: the object and DC tables and what they hold. Not for
// use outside src/platform/gdi.
//
// Coordinates: a DC's logical point (x, y) lies at (x + origin.x, y +
// origin.y) on its surface. The clip rectangle is in surface coordinates and
// always lies within the surface, so one test against it keeps a store in
// bounds.
#pragma once

#include <utility>
#include <vector>

#include "platform/gdi/bitmap_font.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/programmer_error.h"
#include "platform/kernel/rect.h"

// A programmer's error: reported with file and line, fatal in debug builds.
#define GDI_ASSERT(cond, what) PLATFORM_ASSERT("GDI", cond, what)

namespace gdi::detail {

enum class ObjectKind { Pen, Brush, Bitmap, Palette, Font };

struct PenData {
    int style = PS_SOLID;
    Pixel colour = 0;
};

struct BrushData {
    bool hollow = false;
    int width = 1;  // the pattern tile; 1x1 for a solid brush
    int height = 1;
    Pixel tile[8][8] = {};
};

struct BitmapData {
    Surface surface;
    int bitsPixel = 32;
};

struct PaletteData {
    std::vector<PALETTEENTRY> entries;
};

struct FontData {
    const BitmapFont* font = nullptr;
};

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}
    ObjectKind kind;
    bool stock = false;
    PenData pen;
    BrushData brush;
    BitmapData bitmap;
    PaletteData palette;
    FontData font;
};

// The part of a DC that SaveDC keeps.
struct DcState {
    POINT origin;
    RECT clip;  // surface coordinates, within the surface
    HPEN pen;
    HBRUSH brush;
    HBITMAP bitmap;  // memory DCs only
    HPALETTE palette;
    HFONT font;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT brushOrg;
    POINT position;
};

struct DeviceContext {
    Surface* target = nullptr;
    bool memory = false;
    DcState state;
    std::vector<DcState> saved;
};

// A class background brush is a brush handle or a system colour index + 1
// (1 to 21): object handles start above that range, so the two never meet.
inline constexpr unsigned kFirstObjectSlot = 32;
using ObjectTable = kernel::HandleTable<HGDIOBJ, GdiObject, 11, kFirstObjectSlot>;
using DcTable = kernel::HandleTable<HDC, DeviceContext>;

extern ObjectTable objectTable;
extern DcTable dcTable;
inline ObjectTable& Objects() {
    return objectTable;
}
inline DcTable& Dcs() {
    return dcTable;
}

// The object behind `h` if it is of `kind`; a live object of another kind is
// a programmer's error, a dead handle is simply refused.
GdiObject* ObjectOf(HGDIOBJ h, ObjectKind kind);
DeviceContext* DcOf(HDC dc);

// A DC in its default state over `target` (which may be null for a memory DC
// until its bitmap is selected).
DcState DefaultState(Surface* target, POINT origin, RECT clip);
// `clip` cut to the surface.
RECT ClipToSurface(const Surface* s, RECT clip);

// Whether any DC, in its current or a saved state, has `h` selected.
bool IsSelected(HGDIOBJ h);

const BitmapFont& FontOf(const DeviceContext& dc);

// Fills a rectangle in surface coordinates (already clipped) with a brush.
void FillSurfaceRect(DeviceContext& dc, RECT r, const BrushData& brush);
// Fills a rectangle in surface coordinates (already clipped) with one colour.
void FillSurfaceSolid(DeviceContext& dc, RECT r, Pixel p);

// Sets one field of a DC's state and returns its old value (T{} for a bad DC).
template <class T>
T ExchangeState(HDC dc, T DcState::*field, T value) {
    DeviceContext* d = DcOf(dc);
    return d ? std::exchange(d->state.*field, value) : T{};
}
template <class T>
T ReadState(HDC dc, T DcState::*field) {
    const DeviceContext* d = DcOf(dc);
    return d ? d->state.*field : T{};
}

// A point as the platform returns it: x in the low word, y in the high word.
inline DWORD PackPoint(POINT p) {
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

inline Pixel ToDevice(COLORREF c) {
    return ToPixel(c & 0x00FFFFFF);
}

using kernel::Intersect;
using kernel::IsEmpty;

// A logical rectangle in surface coordinates, clipped.
inline RECT ToSurface(const DeviceContext& dc, RECT r) {
    return Intersect(kernel::Offset(r, dc.state.origin.x, dc.state.origin.y), dc.state.clip);
}

}  // namespace gdi::detail
