/*
 * Reads the two test variables, falling back to normal time on unusable values, and multiplies
 * elapsed steady time for the fast clock.
 */
#include "app/test_clock.h"

#include <cstdlib>

int TestClockSpeed() {
    const char* text = std::getenv("SUNARO_TEST_CLOCK_SPEED");
    const long speed = text ? std::strtol(text, nullptr, 10) : 1;
    return speed >= 2 && speed <= 1000 ? static_cast<int>(speed) : 1;
}

DWORD TestClockStart(DWORD otherwise) {
    const char* text = std::getenv("SUNARO_TEST_CLOCK_START");
    if (!text || !*text) return otherwise;
    char* end = nullptr;
    const unsigned long start = std::strtoul(text, &end, 10);
    // "-1" is refused too, as strtoul turns it into a huge number.
    return *end == '\0' && start < 0x01000000ul ? static_cast<DWORD>(start) : otherwise;
}

DWORD FastClock::now() const {
    const auto real =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    return static_cast<DWORD>(real.count() * speed_);
}
