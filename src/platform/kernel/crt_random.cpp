/*
 * Steps one shared 32-bit state per draw; from the initial 1, rand first gives 41.
 */
#include "platform/kernel/crt_random.h"

#include <cstdint>

namespace crt {
namespace {

std::uint32_t state = 1;

}  // namespace

int rand() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

void srand(unsigned seed) {
    state = seed;
}

}  // namespace crt
