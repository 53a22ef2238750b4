// The one clock behind GetCurrentTime and the timers. In production it counts
// the milliseconds since the system started (a monotonic clock); tests
// install a manual clock and advance it, so minutes of timer ticks pass in
// microseconds.
#pragma once

#include "platform/kernel/wintypes.h"

namespace kernel {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the platform started, wrapping at 32 bits.
    virtual DWORD now() const = 0;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DWORD start = 0) : ms_(start) {}
    DWORD now() const override { return ms_; }
    void advance(DWORD ms) { ms_ += ms; }
    void set(DWORD ms) { ms_ = ms; }

private:
    DWORD ms_;
};

// The clock in use; never null. Passing nullptr restores the monotonic clock.
Clock& CurrentClock();
void SetClock(Clock* clock);

// Installs a clock for the lifetime of a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) { SetClock(&clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace kernel

// Milliseconds since the platform started.
DWORD GetCurrentTime();
