#include "platform/display/x11/magnify.h"

#include <algorithm>
#include <cstddef>

namespace display {

void Magnify(const std::uint32_t* src, int width, int rows, int srcStride, int scale, std::uint32_t* out) {
    const std::size_t outWidth = static_cast<std::size_t>(width) * static_cast<std::size_t>(scale);
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* from = src + static_cast<std::ptrdiff_t>(y) * srcStride;
        std::uint32_t* first = out;
        for (int x = 0; x < width; ++x) out = std::fill_n(out, scale, from[x]);
        // The other rows of the square are copies of the first.
        for (int k = 1; k < scale; ++k) out = std::copy_n(first, outWidth, out);
    }
}

}  // namespace display
