// Reduces the full-colour picture to the 256-entry colour table of an 8-bit
// DIB: median cut over the picture's colours (weighted by how often each
// occurs), refined by a few rounds of moving each entry to the mean of the
// colours nearest to it. Entries that no colour needs are black.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mkabout/canvas.h"

namespace mkabout {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Indexed {
    std::array<Rgb8, 256> palette{};
    std::vector<std::uint8_t> index;  // one per canvas pixel, top row first
};

Indexed Quantize(const Canvas& c);

}  // namespace mkabout
