// Keys as the platform takes them: the virtual key of a key's symbols, the
// Latin-1 character it types under Shift, Caps Lock, Num Lock, Control and
// Alt.
#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "platform/display/virtual_keys.h"
#include "platform/display/x11/x11_keys.h"

namespace display {
namespace {

// X's modifier bits.
constexpr unsigned kXShift = 1, kXLock = 2, kXControl = 4, kXAlt = 8, kXNumLock = 16;

// One key press and what it must give. The two keysyms are those of the key without and with
// Shift, 0 where it has no second one; a vk or character of 0 means that the key yields none.
struct KeyCase {
    const char* what;
    Keysym plain, shifted;
    unsigned state;
    unsigned vk;
    unsigned char character;
};

// The virtual key names the key, so "a" gives 'A' and "1" gives '1' with or without Shift; only
// the keypad's changes, with Num Lock. Caps Lock reverses Shift for letters and leaves digits
// alone. Control and Alt suppress a letter's character, yet Escape keeps its 27 under Control.
// Sharp s has no shifted symbol and falls back to the plain one.
TEST(X11Keys, SymbolsBecomeVirtualKeysAndCharacters) {
    // clang-format off
    const KeyCase cases[] = {
        {"a",                  'a', 'A', 0,                  'A', 'a'},
        {"Shift+a",            'a', 'A', kXShift,            'A', 'A'},
        {"Caps Lock a",        'a', 'A', kXLock,             'A', 'A'},
        {"Caps Lock Shift+a",  'a', 'A', kXLock | kXShift,   'A', 'a'},
        {"Control+a",          'a', 'A', kXControl,          'A', 0},
        {"Alt+x",              'x', 'X', kXAlt,              'X', 0},
        {"1",                  '1', '!', 0,                  '1', '1'},
        {"Shift+1",            '1', '!', kXShift,            '1', '!'},
        {"Caps Lock 1",        '1', '!', kXLock,             '1', '1'},
        {"e acute",            0xE9, 0xC9, 0,                0,   0xE9},
        {"Shift e acute",      0xE9, 0xC9, kXShift,          0,   0xC9},
        {"sharp s",            0xDF, 0,    kXShift,          0,   0xDF},
        {"Escape with Control", 0xFF1B, 0, kXControl,        VK_ESCAPE, 27},
        {"Return",             0xFF0D, 0,  0,                VK_RETURN, 13},
        {"keypad Enter",       0xFF8D, 0,  0,                VK_RETURN, 13},
        {"BackSpace",          0xFF08, 0,  0,                VK_BACK, 8},
        {"Tab",                0xFF09, 0xFE20, kXShift,      VK_TAB, 9},
        {"F10",                0xFFC7, 0,  0,                VK_F1 + 9, 0},
        {"keypad 7, Num Lock", 0xFF95, 0xFFB7, kXNumLock,    VK_NUMPAD0 + 7, '7'},
        {"keypad 7, no lock",  0xFF95, 0xFFB7, 0,            VK_HOME, 0},
        {"keypad minus",       0xFFAD, 0,  0,                VK_SUBTRACT, '-'},
        {"minus",              '-', '_',   0,                VK_OEM_MINUS, '-'},
        {"left Shift",         0xFFE1, 0,  0,                VK_SHIFT, 0},
        {"AltGr",              0xFE03, 0,  0,                VK_MENU, 0},
        {"a key with no code", 0x1008FF11, 0, 0,             0,   0},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Key key = KeyOf(c.plain, c.shifted, c.state);
        EXPECT_EQ(key.virtualKey, c.vk);
        EXPECT_EQ(key.character, c.character);
    }
}

// X's bits are translated into the platform's own flags, so the two sets of constants must not be
// mixed.
TEST(X11Keys, ModifierBits) {
    EXPECT_EQ(ModifiersOf(kXShift | kXControl | kXAlt), kShift | kControl | kAlt);
    // The locks are no modifiers here: 2 | 16 gives 0, so a caller comparing modifiers sees the
    // same value whether or not a lock is on. KeyOf takes the raw state and applies the locks
    // itself.
    EXPECT_EQ(ModifiersOf(kXLock | kXNumLock), 0u);
}

}  // namespace
}  // namespace display
