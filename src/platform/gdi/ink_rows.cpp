// The glyph blit: one clip for the whole image, then one store per ink pixel.
#include "platform/gdi/ink_rows.h"

#include <cstddef>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/ink_store.h"

using namespace gdi::detail;

namespace gdi {

void DrawInkRows16(HDC dc, int x, int y, const BYTE* bits, int rows, COLORREF colour) {
    DeviceContext* d = DcOf(dc);
    if (!d || !d->target || !bits) return;
    auto row = [bits](int r) {
        const BYTE* word = bits + static_cast<std::ptrdiff_t>(r) * 2;
        return word[0] | (word[1] << 8);
    };
    StoreInk<LeftmostBit::kLow>(*d->target, d->state.clip, x + d->state.origin.x, y + d->state.origin.y, 16,
                                rows, row, ToDevice(colour));
}

}  // namespace gdi
