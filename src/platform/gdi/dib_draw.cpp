// SetDIBitsToDevice: drawing a DIB's rows straight onto a DC. In a bottom-up
// DIB row 0 is the bottom one and ySrc is measured from the bottom; the
// caller's bits hold only the scan lines startScan onwards.
#include "platform/gdi/dib_source.h"
#include "platform/gdi/gdi_bitmap.h"
#include "platform/gdi/gdi_state.h"

using namespace gdi::detail;

int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT colorUse) {
    DeviceContext* d = DcOf(dc);
    if (!d || !bits || !info || colorUse != DIB_RGB_COLORS || scanLines == 0) return 0;
    DibSource dib;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (!dib.open(header, reinterpret_cast<const std::uint8_t*>(info) + header.biSize)) return 0;
    const RECT target = ToSurface(*d, RECT{x, y, x + width, y + height});
    if (IsEmpty(target)) return static_cast<int>(scanLines);
    const auto* data = static_cast<const std::uint8_t*>(bits);
    const int firstScan = startScan;
    const int lastScan = firstScan + static_cast<int>(scanLines);  // exclusive
    const int ox = d->state.origin.x + x;
    const int oy = d->state.origin.y + y;
    for (int sy = target.top; sy < target.bottom; ++sy) {
        const int dy = sy - oy;  // row within the destination rectangle
        const int scan = dib.topDown() ? ySrc + dy : ySrc + height - 1 - dy;
        if (scan < 0 || scan >= dib.height() || scan < firstScan || scan >= lastScan) continue;
        const std::uint8_t* row = data + dib.stride() * static_cast<std::size_t>(scan - firstScan);
        gdi::Pixel* out = d->target->row(sy);
        for (int sx = target.left; sx < target.right; ++sx) {
            const int column = xSrc + (sx - ox);
            if (column >= 0 && column < dib.width()) out[sx] = dib.at(row, column);
        }
    }
    return static_cast<int>(scanLines);
}
