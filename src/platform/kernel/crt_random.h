// The C runtime's pseudo-random generator as the 16-bit runtime had it:
// values 0 to 32767 from a 32-bit linear congruential state. The program's
// line picker relies on that range (glibc's rand gives 31 bits), so the
// program calls these, never the host's.
#pragma once

namespace crt {

inline constexpr int kRandMax = 32767;

// The next value, 0 to kRandMax.
int rand();
// Restarts the sequence; a seed of 1 gives the sequence of a fresh start.
void srand(unsigned seed);

}  // namespace crt
