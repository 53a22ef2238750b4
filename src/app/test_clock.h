// Two test-only switches. SUNARO_TEST_CLOCK_SPEED=N (2 to 1000) runs the
// platform's clock N times faster than real time, so that desktop tests see
// the timer's popup of a one-minute interval (61 ticks) within a second or
// two. SUNARO_TEST_CLOCK_START=MS starts a snapshot's clock at MS, so that
// its seed, and so its word, is the same at every run. Unset, the program
// keeps real time.
#pragma once

#include <chrono>

#include "platform/kernel/clock.h"

// The speed asked for, 1 when none (or an unusable one) is.
int TestClockSpeed();
// The snapshot clock's start asked for (0 to 2^24 - 1), or `otherwise`.
DWORD TestClockStart(DWORD otherwise);

class FastClock final : public kernel::Clock {
public:
    explicit FastClock(int speed) : speed_(speed), start_(std::chrono::steady_clock::now()) {}
    DWORD now() const override;

private:
    int speed_;
    std::chrono::steady_clock::time_point start_;
};
