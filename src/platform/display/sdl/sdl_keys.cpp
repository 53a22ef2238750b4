#include "platform/display/sdl/sdl_keys.h"

#include "platform/display/display.h"

namespace display {
namespace {

struct KeyRow {
    SDL_Keycode key;
    unsigned vk;
};

// The platform's codes for the keys the dialogs and menus use (user.h).
constexpr KeyRow kKeys[] = {
    {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09},      {SDLK_RETURN, 0x0D},   {SDLK_KP_ENTER, 0x0D},
    {SDLK_LSHIFT, 0x10},    {SDLK_RSHIFT, 0x10},   {SDLK_LCTRL, 0x11},    {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12},      {SDLK_RALT, 0x12},     {SDLK_ESCAPE, 0x1B},   {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},    {SDLK_PAGEDOWN, 0x22}, {SDLK_END, 0x23},      {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},      {SDLK_UP, 0x26},       {SDLK_RIGHT, 0x27},    {SDLK_DOWN, 0x28},
    {SDLK_INSERT, 0x2D},    {SDLK_DELETE, 0x2E},   {SDLK_KP_MINUS, 0x6D}, {SDLK_MINUS, 0xBD},
};

}  // namespace

unsigned VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<unsigned>(key - SDLK_a + 'A');
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<unsigned>(key - SDLK_0 + '0');
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<unsigned>(0x70 + (key - SDLK_F1));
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
        const unsigned code = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        return code >= 0xA0 ? static_cast<unsigned char>(code) : 0;
    }
    return 0;
}

unsigned char Latin1OfKey(SDL_Keycode key, Uint16 sdlMod) {
    if (key < 0x20 || key > 0xFF || key == 0x7F || (key > 0x7F && key < 0xA0)) return 0;
    if (sdlMod & (KMOD_CTRL | KMOD_ALT)) return 0;
    const bool upper = ((sdlMod & KMOD_SHIFT) != 0) != ((sdlMod & KMOD_CAPS) != 0);
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 0xE0 && key <= 0xFE && key != 0xF7);
    if (letter) return static_cast<unsigned char>(upper ? key - 0x20 : key);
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
