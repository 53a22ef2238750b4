// Logical palettes on a true-colour device: kept, selected and reported, but
// realizing one maps no system palette entries, so nothing changes.
#include <algorithm>

#include "platform/gdi/gdi_palette.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi::detail;

namespace {
constexpr WORD kPaletteVersion = 0x300;
constexpr WORD kMaxEntries = 1024;
}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    // The count must be 1 to 1024 and is tested before the entries are read, since they run on
    // past the one-element array in the struct.
    if (!palette || palette->palVersion != kPaletteVersion || palette->palNumEntries == 0 ||
        palette->palNumEntries > kMaxEntries)
        return HPALETTE{};
    GdiObject o(ObjectKind::Palette);
    const PALETTEENTRY* entries = palette->palPalEntry;
    // The entries are copied into the object, so the caller may free or reuse its LOGPALETTE
    // afterwards.
    o.palette.entries.assign(entries, entries + palette->palNumEntries);
    return HPALETTE(Objects().add(std::move(o)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
    DeviceContext* d = DcOf(dc);
    // Both handles are checked before the exchange, so a bad palette leaves the DC's selection as
    // it was.
    if (!d || !ObjectOf(palette, ObjectKind::Palette)) return HPALETTE{};
    return std::exchange(d->state.palette, palette);
}

UINT RealizePalette(HDC dc) {
    (void)dc;
    return 0;
}

int UpdateColors(HDC dc) {
    return DcOf(dc) ? 1 : 0;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    const GdiObject* o = ObjectOf(palette, ObjectKind::Palette);
    if (!o) return 0;
    const std::size_t size = o->palette.entries.size();
    // A null buffer asks for the palette's size; start and count are then ignored.
    if (!entries) return static_cast<UINT>(size);
    if (start >= size) return 0;
    // The subtraction cannot wrap, as start is below size here. With 20 entries, start 16 and
    // count 10, 4 are copied.
    const std::size_t n = std::min<std::size_t>(count, size - start);
    std::copy_n(o->palette.entries.begin() + start, n, entries);
    return static_cast<UINT>(n);
}
