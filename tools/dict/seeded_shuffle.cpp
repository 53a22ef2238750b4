// The builder's reproducible shuffle.
#include "seeded_shuffle.h"

#include <utility>

namespace dicttool {

std::uint32_t UniformUpTo(std::mt19937& generator, std::uint32_t bound) {
    if (bound == 0xFFFFFFFFu) return static_cast<std::uint32_t>(generator());
    std::uint32_t range = bound + 1;
    // Draws at or above the largest multiple of the range are redrawn.
    std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range + 1) % range;
    std::uint32_t value;
    do {
        value = static_cast<std::uint32_t>(generator());
    } while (value > limit);
    return value % range;
}

void SeededShuffle(std::vector<std::string>& items, std::uint32_t seed) {
    std::mt19937 generator(seed);
    for (std::size_t i = items.size(); i > 1; i--) {
        std::size_t j = UniformUpTo(generator, static_cast<std::uint32_t>(i - 1));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace dicttool
