#include "platform/kernel/crt_random.h"
#include "platform/kernel/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

TEST(CrtRandom, StaysInTheSixteenBitRuntimeRangeAndRepeatsForASeed) {
    crt::srand(12345);
    int first[8];
    int seenHigh = 0;
    for (int& v : first) v = crt::rand();
    for (int i = 0; i < 100000; ++i) {
        int v = crt::rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, crt::kRandMax);
        // Bit 14 is worth 16384. The range checks alone would also pass for a generator that
        // stayed below that.
        seenHigh |= v & 0x4000;
    }
    EXPECT_NE(seenHigh, 0);
    crt::srand(12345);
    for (int v : first) EXPECT_EQ(crt::rand(), v);
}

TEST(CrtRandom, FreshSequenceMatchesTheClassicRuntime) {
    crt::srand(1);
    EXPECT_EQ(crt::rand(), 41);
    EXPECT_EQ(crt::rand(), 18467);
    EXPECT_EQ(crt::rand(), 6334);
}

TEST(Clock, ManualClockDrivesGetCurrentTime) {
    kernel::ManualClock manual(1000);
    {
        kernel::ScopedClock scoped(manual);
        EXPECT_EQ(GetCurrentTime(), 1000u);
        manual.advance(305);
        EXPECT_EQ(GetCurrentTime(), 1305u);
    }
}

// GetCurrentTime counts from the system's start, as Windows' does, so the
// seed taken from it at start-up differs from one start to the next.
TEST(Clock, CountsTheMillisecondsSinceTheSystemStarted) {
    std::ifstream uptime("/proc/uptime");
    double seconds = 0;
    if (!(uptime >> seconds)) GTEST_SKIP() << "no /proc/uptime";
    const auto expected = static_cast<DWORD>(static_cast<std::uint64_t>(seconds * 1000));
    const DWORD now = GetCurrentTime();
    // Two seconds either way for a loaded machine; the count wraps at 32 bits.
    EXPECT_LT(static_cast<DWORD>(now - expected + 2000u), 4000u) << now << " against " << expected;
}
