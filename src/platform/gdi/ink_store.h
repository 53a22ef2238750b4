// Storing a monochrome image up to 16 pixels wide in one colour: clipped once,
// then one store per ink pixel. Glyph records and font rows both come here;
// they differ only in which end of a row's word is the leftmost pixel.
#pragma once

#include <bit>
#include <cstddef>

#include "platform/gdi/surface.h"
#include "platform/kernel/wintypes.h"

namespace gdi::detail {

enum class LeftmostBit { kLow, kHigh };

// Draws an image `width` columns (at most 16) by `rows` rows with its top
// left at surface (left, top), inside `clip`, which lies within the surface.
// rowBits(r) is row r as a word; set bits become `ink`, clear bits are left.
template <LeftmostBit leftmost, typename RowBits>
void StoreInk(Surface& s, const RECT& clip, int left, int top, int width, int rows, RowBits rowBits,
              Pixel ink) {
    const int firstRow = clip.top > top ? clip.top - top : 0;
    const int endRow = clip.bottom - top < rows ? clip.bottom - top : rows;
    const int firstColumn = clip.left > left ? clip.left - left : 0;
    const int endColumn = clip.right - left < width ? clip.right - left : width;
    if (firstRow >= endRow || firstColumn >= endColumn) return;
    // The columns left after clipping, as a mask over each row's word.
    const unsigned columns = leftmost == LeftmostBit::kLow
                                 ? (0xFFFFu >> (16 - endColumn)) & ~((1u << firstColumn) - 1)
                                 : (0xFFFFu >> firstColumn) & ~(0xFFFFu >> endColumn);
    Pixel* const pixels = s.row(0);
    const std::ptrdiff_t pitch = s.width();
    // The offset of the row's column 0, which may lie left of the surface;
    // each store is at a column the mask let through.
    std::ptrdiff_t at = (top + firstRow) * pitch + left;
    for (int r = firstRow; r < endRow; ++r, at += pitch) {
        for (unsigned w = static_cast<unsigned>(rowBits(r)) & columns; w; w &= w - 1) {
            const int bit = std::countr_zero(w);
            pixels[at + (leftmost == LeftmostBit::kLow ? bit : 15 - bit)] = ink;
        }
    }
}

}  // namespace gdi::detail
