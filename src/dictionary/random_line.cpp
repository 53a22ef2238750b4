// The random choice of a dictionary line: the time since start-up and two
// values of the 16-bit runtime's generator, mixed with the previous mix.
#include "dictionary/dictionary_file.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/crt_random.h"

DWORD lineMixValue = 0;

int PickRandomLine() {
    DWORD time;
    DWORD low;
    DWORD high;
    DWORD mixed;

    // A learned count of 0 or less (an empty file) has no line to give.
    if (lineCount <= 0) return 0;

    time = GetCurrentTime();
    low = static_cast<DWORD>(crt::rand());
    high = static_cast<DWORD>(crt::rand());
    mixed = (lineMixValue << 1) ^ time ^ (low + (high << 16));
    lineMixValue = mixed;
    return static_cast<int>(mixed % static_cast<DWORD>(lineCount)) + 1;
}
