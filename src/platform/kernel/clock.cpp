/*
 * Routes GetCurrentTime through a replaceable clock pointer, whose default counts milliseconds
 * since its own static construction.
 */
#include "platform/kernel/clock.h"

#include <chrono>

namespace kernel {
namespace {

class MonotonicClock final : public Clock {
public:
    DWORD now() const override {
        auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

MonotonicClock monotonicClock;
Clock* currentClock = &monotonicClock;

}  // namespace

Clock& CurrentClock() {
    return *currentClock;
}

void SetClock(Clock* clock) {
    // The clock is borrowed, not owned: it must stay alive until another call replaces it.
    currentClock = clock ? clock : &monotonicClock;
}

}  // namespace kernel

DWORD GetCurrentTime() {
    return kernel::CurrentClock().now();
}
