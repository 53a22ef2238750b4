/*
 * Translates SDL key symbols, modifier bits and UTF-8 text into the platform's key codes, modifier
 * flags and Latin-1 characters. The functions keep no state and answer 0 for what they cannot
 * express, so the display can drop a key with neither code nor character. For a key press it asks
 * ControlCharacterOf first, then reads the queued text with Latin1Of, and turns to Latin1OfKey
 * only when no text came.
 */
#include "platform/display/sdl/sdl_keys.h"

#include "platform/display/display.h"
#include "platform/user/virtual_keys.h"

namespace display {
namespace {

struct KeyRow {
    SDL_Keycode key;
    unsigned vk;
};

// The platform's codes for the keys the dialogs and menus use.
// clang-format off
constexpr KeyRow kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},      {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},     {SDLK_RSHIFT, VK_SHIFT},    {SDLK_LCTRL, VK_CONTROL},      {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},        {SDLK_RALT, VK_MENU},       {SDLK_ESCAPE, VK_ESCAPE},      {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},            {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},        {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},    {SDLK_DELETE, VK_DELETE},   {SDLK_KP_MINUS, VK_SUBTRACT},  {SDLK_MINUS, VK_OEM_MINUS},
};
// clang-format on

}  // namespace

unsigned VirtualKeyOf(SDL_Keycode key) {
    // SDL names letter keys by their small letters: SDLK_c is 99, and 99 - 97 + 65 gives 67, the
    // code of 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<unsigned>(key - SDLK_a + 'A');
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<unsigned>(key - SDLK_0 + '0');
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<unsigned>(VK_F1 + (key - SDLK_F1));
    for (const KeyRow& row : kKeys)
        if (row.key == key) return row.vk;
    return 0;
}

unsigned char ControlCharacterOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        default:
            return 0;
    }
}

unsigned char Latin1Of(const char* utf8) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    if (s[0] >= 0x20 && s[0] < 0x80 && s[1] == 0) return s[0];
    // Two-byte forms C2 80 to C3 BF are exactly U+0080 to U+00FF.
    if ((s[0] == 0xC2 || s[0] == 0xC3) && (s[1] & 0xC0) == 0x80 && s[2] == 0) {
        // The bytes C3 A9 give 3 << 6 = 0xC0, joined with 0x29 to 0xE9, é.
        const unsigned code = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        // 0x80 to 0x9F are control codes, not text.
        return code >= 0xA0 ? static_cast<unsigned char>(code) : 0;
    }
    return 0;
}

unsigned char Latin1OfKey(SDL_Keycode key, Uint16 sdlMod) {
    if (key < 0x20 || key > 0xFF || key == 0x7F || (key > 0x7F && key < 0xA0)) return 0;
    if (sdlMod & (KMOD_CTRL | KMOD_ALT)) return 0;
    // Shift and Caps Lock together cancel out.
    const bool upper = ((sdlMod & KMOD_SHIFT) != 0) != ((sdlMod & KMOD_CAPS) != 0);
    // 0xF7 is the division sign, and 0xFF has no capital within Latin-1.
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 0xE0 && key <= 0xFE && key != 0xF7);
    if (letter) return static_cast<unsigned char>(upper ? key - 0x20 : key);
    // What Shift makes of a digit or sign depends on the keyboard layout, which the symbol does
    // not tell.
    if (sdlMod & KMOD_SHIFT) return 0;
    return static_cast<unsigned char>(key);
}

unsigned ModifiersOf(Uint16 sdlMod) {
    unsigned m = 0;
    if (sdlMod & KMOD_SHIFT) m |= kShift;
    if (sdlMod & KMOD_CTRL) m |= kControl;
    if (sdlMod & KMOD_ALT) m |= kAlt;
    return m;
}

}  // namespace display
