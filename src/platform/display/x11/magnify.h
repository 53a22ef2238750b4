// Nearest-neighbour magnification: each source pixel becomes a square of
// scale x scale pixels, so a magnified picture stays crisp.
#pragma once

#include <cstdint>

namespace display {

// Writes `rows` rows of `width` source pixels (`srcStride` pixels apart) as
// rows * scale rows of width * scale pixels, one after another, into `out`.
void Magnify(const std::uint32_t* src, int width, int rows, int srcStride, int scale, std::uint32_t* out);

}  // namespace display
