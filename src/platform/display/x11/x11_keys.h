// X key symbols to the platform's keys: the virtual-key code (VK_*) of a
// key, and the ISO 8859-1 character it types with the modifiers held.
#pragma once

#include <cstdint>

namespace display {

using Keysym = std::uint32_t;

// The platform's modifier bits (kShift, kControl, kAlt) of an X state.
unsigned ModifiersOf(unsigned xState);

struct Key {
    unsigned virtualKey = 0;
    unsigned char character = 0;
};
// A key with the symbols `plain` and `shifted` (in the core keyboard map,
// 0 where none) pressed in the X state: its virtual key (that of the
// unshifted symbol, but the keypad's digits under Num Lock) and the
// character it types (Shift, and Caps Lock for letters, choose the symbol;
// Backspace, Tab, Enter and Escape give their control characters, a Latin-1
// symbol itself unless Control or Alt is held, anything else 0).
Key KeyOf(Keysym plain, Keysym shifted, unsigned xState);

}  // namespace display
