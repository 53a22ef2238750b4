#include "platform/kernel/clock.h"

#include <time.h>

#include <cstdint>

#include "platform/kernel/kernel_state.h"

namespace kernel {
namespace {

// Milliseconds since the system started, suspended time included, as
// Windows counts them: each start of the program begins at another count, so
// what is seeded from it differs from start to start.
class MonotonicClock final : public Clock {
public:
    DWORD now() const override {
        timespec t{};
        clock_gettime(CLOCK_BOOTTIME, &t);
        return static_cast<DWORD>(static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                  static_cast<std::uint64_t>(t.tv_nsec) / 1000000u);
    }
};

MonotonicClock monotonicClock;

}  // namespace

Clock& CurrentClock() {
    Clock* clock = detail::Kernel().clock;
    return clock ? *clock : monotonicClock;
}

void SetClock(Clock* clock) {
    detail::Kernel().clock = clock;
}

}  // namespace kernel

DWORD GetCurrentTime() {
    return kernel::CurrentClock().now();
}
