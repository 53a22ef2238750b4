// Bitmaps as 32-bit memory surfaces: made empty, from bits, from the
// program's DIB resources, and copied between DCs with BitBlt.
#include <cstring>

#include "platform/gdi/dib_source.h"
#include "platform/gdi/gdi_bitmap.h"
#include "platform/gdi/gdi_state.h"
#include "platform/kernel/resource.h"

using namespace gdi::detail;

namespace {

constexpr int kMaxSide = 32767;

// Both sides must lie in 1 to 32767; otherwise the result is a null handle and nothing enters the
// object table. Callers test the handle before they ask for its surface. bitsPixel is only
// recorded for GetObject: the surface holds a full Pixel per point whatever its value.
HBITMAP AddBitmap(int width, int height, int bitsPixel, gdi::Pixel fill) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return HBITMAP{};
    GdiObject o(ObjectKind::Bitmap);
    o.bitmap.surface = gdi::Surface(width, height, fill);
    o.bitmap.bitsPixel = bitsPixel;
    return HBITMAP(Objects().add(std::move(o)));
}

// Does no checking of its own, so h must be a handle AddBitmap has just returned and the caller
// has found non-null. The surface stays owned by the object table.
gdi::Surface& SurfaceOf(HBITMAP h) {
    return Objects().get(h)->bitmap.surface;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return HBITMAP{};
    const HBITMAP h = AddBitmap(width, height, bitsPerPixel, 0);
    // With null bits the bitmap is still valid and keeps the fill of 0, which is black.
    if (!h || !bits) return h;
    gdi::Surface& s = SurfaceOf(h);
    const auto* src = static_cast<const std::uint8_t*>(bits);
    if (bitsPerPixel == 1) {
        // Monochrome rows are padded to whole 16-bit words: a width of 16 takes 2 bytes, a width
        // of 17 takes (32 / 16) * 2 = 4.
        const std::size_t stride = ((static_cast<std::size_t>(width) + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = src + stride * y;
            // The leftmost pixel is the high bit of its byte: x = 10 reads byte 1 with the mask
            // 0x80 >> 2 = 0x20.
            for (int x = 0; x < width; ++x)
                s.set(x, y, (row[x >> 3] & (0x80 >> (x & 7))) ? 0x00FFFFFF : 0x00000000);
        }
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(s.row(y), src + static_cast<std::size_t>(width) * 4 * y,
                        static_cast<std::size_t>(width) * 4);
    }
    return h;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    return AddBitmap(width, height, 32, 0);
}

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    const kernel::Resource* r =
        name ? kernel::FindProgramResource(kernel::ResourceType::Bitmap, name) : nullptr;
    if (!r || !r->data || r->size < sizeof(BITMAPINFOHEADER)) return HBITMAP{};
    // The header is copied out: resource bytes need not be aligned.
    BITMAPINFOHEADER header;
    std::memcpy(&header, r->data, sizeof header);
    // Keeps the table pointer passed to open within the resource. open stores that pointer without
    // reading through it, so the table's own length can wait for the check below.
    if (header.biSize > r->size) return HBITMAP{};
    const auto* bytes = static_cast<const std::uint8_t*>(r->data);
    DibSource dib;
    if (!dib.open(header, bytes + header.biSize)) return HBITMAP{};
    // The pixels follow the header and the table: a 40-byte header with a full 4-bit table of 16
    // entries gives 40 + 64 = 104.
    const std::size_t offset = dib.headerBytes() + dib.tableBytes();
    // The offset is compared first because the subtraction after it is unsigned and would wrap if
    // the offset were larger than the resource.
    if (offset > r->size || dib.stride() * static_cast<std::size_t>(dib.height()) > r->size - offset)
        return HBITMAP{};
    const HBITMAP h = AddBitmap(dib.width(), dib.height(), 32, 0);
    if (!h) return h;
    gdi::Surface& s = SurfaceOf(h);
    const std::uint8_t* pixels = bytes + offset;
    for (int y = 0; y < dib.height(); ++y) {
        // Surfaces run from the top down, so a bottom-up DIB is flipped here: with a height of 10,
        // surface row 0 comes from stored row 9.
        const int stored = dib.topDown() ? y : dib.height() - 1 - y;
        const std::uint8_t* row = pixels + dib.stride() * static_cast<std::size_t>(stored);
        for (int x = 0; x < dib.width(); ++x) s.set(x, y, dib.at(row, x));
    }
    return h;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
    DeviceContext* d = DcOf(dest);
    if (!d) return FALSE;
    // The other three operations never look at the source handle, so it may be null for them.
    const bool needsSource = rop == SRCCOPY || rop == SRCINVERT;
    if (!needsSource && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS) return FALSE;
    DeviceContext* s = needsSource ? DcOf(source) : nullptr;
    if (needsSource && !s) return FALSE;
    const RECT target = ToSurface(*d, RECT{x, y, x + width, y + height});
    if (IsEmpty(target)) return TRUE;
    // Source pixel for destination surface point (tx, ty).
    const int sdx = (s ? s->state.origin.x : 0) + xSrc - (x + d->state.origin.x);
    const int sdy = (s ? s->state.origin.y : 0) + ySrc - (y + d->state.origin.y);
    // Copying within one surface must not read pixels already written.
    gdi::Surface copy;
    const gdi::Surface* from = s ? s->target : nullptr;
    // Surfaces are compared, not DC handles, so two different DCs over one surface also get the
    // copy.
    if (from && from == d->target) {
        copy = *from;
        from = &copy;
    }
    for (int ty = target.top; ty < target.bottom; ++ty) {
        gdi::Pixel* row = d->target->row(ty);
        for (int tx = target.left; tx < target.right; ++tx) {
            gdi::Pixel src = 0;
            if (from) {
                // With both origins at 0, x = 10 and xSrc = 3, sdx is -7, so destination column 12
                // reads source column 5.
                const int fx = tx + sdx, fy = ty + sdy;
                // Outside the source's surface the platform gave undefined
                // pixels; we leave those destination pixels alone.
                if (!from->contains(fx, fy)) continue;
                src = from->at(fx, fy);
            }
            switch (rop) {
                case SRCCOPY:
                    row[tx] = src;
                    break;
                case SRCINVERT:
                    row[tx] ^= src;
                    break;
                case DSTINVERT:
                    row[tx] ^= 0x00FFFFFF;
                    break;
                case BLACKNESS:
                    row[tx] = 0;
                    break;
                // Only WHITENESS can arrive here, since the check at the top refused every other
                // code.
                default:
                    row[tx] = 0x00FFFFFF;
                    break;
            }
        }
    }
    return TRUE;
}
