// The random line pick: the mix of clock, generator and previous mix, the
// range of its results, and no line once the count has been learned as 0.
#include <gtest/gtest.h>

#include <set>

#include "dictionary/dictionary_file.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/crt_random.h"

namespace {

class RandomLineTest : public testing::Test {
protected:
    void TearDown() override {
        lineCount = kAssumedLineCount;
        lineMixValue = 0;
    }
    kernel::ManualClock clock_;
    kernel::ScopedClock scoped_{clock_};
};

// V = (S << 1) ^ T ^ (R1 + 65536 * R2); the line is V mod count + 1. The
// top bit of S falls out of the shift.
TEST_F(RandomLineTest, MixesClockGeneratorAndPreviousValue) {
    struct Case {
        DWORD mix;
        DWORD time;
        std::int16_t count;
    };
    const Case cases[] = {
        {0, 0, 1000}, {0, 0x12345678u, 1000}, {0x80000001u, 0xFFFFFFFFu, 997}, {0xDEADBEEFu, 305000, 7}};
    for (const Case& c : cases) {
        crt::srand(11);
        DWORD r1 = static_cast<DWORD>(crt::rand());
        DWORD r2 = static_cast<DWORD>(crt::rand());
        DWORD expected = (c.mix << 1) ^ c.time ^ (r1 | (r2 << 16));

        crt::srand(11);
        clock_.set(c.time);
        lineMixValue = c.mix;
        lineCount = c.count;
        EXPECT_EQ(PickRandomLine(), static_cast<int>(expected % static_cast<DWORD>(c.count)) + 1);
        EXPECT_EQ(lineMixValue, expected);
    }
}

TEST_F(RandomLineTest, StaysWithinTheCountAndReachesEveryLine) {
    crt::srand(1);
    for (std::int16_t count : {1, 2, 10, 1000}) {
        lineCount = count;
        std::set<int> seen;
        for (int i = 0; i < 20000; i++) {
            clock_.advance(1000);
            int line = PickRandomLine();
            ASSERT_GE(line, 1);
            ASSERT_LE(line, count);
            seen.insert(line);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
    }
}

TEST_F(RandomLineTest, NoLineOnceTheCountIsZeroOrLess) {
    for (std::int16_t count : {0, -1, -32768}) {
        lineCount = count;
        EXPECT_EQ(PickRandomLine(), 0) << count;
    }
}

}  // namespace
