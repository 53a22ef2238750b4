/*
 * Turns a key's two X symbols and the X state into a virtual key and a Latin-1 character. KeyOf
 * first picks the symbol the state selects, then looks up the virtual key mostly from the
 * unshifted symbol and the character from the picked one. Caps Lock and Num Lock matter only to
 * that pick; Shift, Control and Alt also go out as modifier bits. Nothing is kept between calls,
 * and 0 stands for no key or no character.
 */
#include "platform/display/x11/x11_keys.h"

#include "platform/display/display.h"
#include "platform/display/virtual_keys.h"

namespace display {
namespace {

// X's modifier bits.
constexpr unsigned kXShift = 1u << 0;
constexpr unsigned kXLock = 1u << 1;
constexpr unsigned kXControl = 1u << 2;
constexpr unsigned kXMod1 = 1u << 3;  // Alt
constexpr unsigned kXMod2 = 1u << 4;  // Num Lock

// Key symbols (X11's keysymdef values).
constexpr Keysym kBackSpace = 0xFF08, kTab = 0xFF09, kLeftTab = 0xFE20, kReturn = 0xFF0D, kEscape = 0xFF1B,
                 kDelete = 0xFFFF;
constexpr Keysym kHome = 0xFF50, kLeft = 0xFF51, kUp = 0xFF52, kRight = 0xFF53, kDown = 0xFF54;
constexpr Keysym kPrior = 0xFF55, kNext = 0xFF56, kEnd = 0xFF57, kInsert = 0xFF63;
constexpr Keysym kKpEnter = 0xFF8D, kKpHome = 0xFF95, kKpDelete = 0xFF9F;
constexpr Keysym kKpMultiply = 0xFFAA, kKpEqual = 0xFFBD, kKp0 = 0xFFB0, kKp9 = 0xFFB9;
constexpr Keysym kF1 = 0xFFBE, kF12 = 0xFFC9;
constexpr Keysym kShiftL = 0xFFE1, kShiftR = 0xFFE2, kControlL = 0xFFE3, kControlR = 0xFFE4;
constexpr Keysym kAltL = 0xFFE9, kAltR = 0xFFEA, kAltGr = 0xFE03;

// Keys found one by one; letters, digits, F1 to F12 and the keypad's digits are worked out from
// their ranges in VirtualKeyOf instead.
struct KeyRow {
    Keysym keysym;
    unsigned vk;
};

// clang-format off
constexpr KeyRow kKeys[] = {
    {kBackSpace, VK_BACK},   {kTab, VK_TAB},         {kLeftTab, VK_TAB},       {kReturn, VK_RETURN},
    {kKpEnter, VK_RETURN},
    {kShiftL, VK_SHIFT},     {kShiftR, VK_SHIFT},    {kControlL, VK_CONTROL},  {kControlR, VK_CONTROL},
    {kAltL, VK_MENU},        {kAltR, VK_MENU},       {kAltGr, VK_MENU},        {kEscape, VK_ESCAPE},
    {' ', VK_SPACE},         {kPrior, VK_PRIOR},     {kNext, VK_NEXT},         {kEnd, VK_END},
    {kHome, VK_HOME},        {kLeft, VK_LEFT},       {kUp, VK_UP},             {kRight, VK_RIGHT},
    {kDown, VK_DOWN},        {kInsert, VK_INSERT},   {kDelete, VK_DELETE},     {'-', VK_OEM_MINUS},
    // The keypad without Num Lock: its movement keys.
    {0xFF95, VK_HOME},       {0xFF96, VK_LEFT},      {0xFF97, VK_UP},          {0xFF98, VK_RIGHT},
    {0xFF99, VK_DOWN},       {0xFF9A, VK_PRIOR},     {0xFF9B, VK_NEXT},        {0xFF9C, VK_END},
    {0xFF9E, VK_INSERT},     {kKpDelete, VK_DELETE},
    {kKpMultiply, VK_MULTIPLY}, {0xFFAB, VK_ADD},    {0xFFAD, VK_SUBTRACT},    {0xFFAE, VK_DECIMAL},
    {0xFFAF, VK_DIVIDE},
};
// clang-format on

bool IsKeypad(Keysym k) {
    // The keypad's Enter (0xFF8D) lies below this range, so Num Lock has no say in it.
    return k >= kKpHome && k <= kKpEqual;
}

bool IsLetter(Keysym k) {
    // 0xD7 and 0xF7 are the multiplication and division signs, in the midst of the accented
    // letters.
    return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') ||
           (k >= 0xC0 && k <= 0xFE && k != 0xD7 && k != 0xF7);
}

Keysym Upper(Keysym k) {
    // Latin-1 keeps the two cases 0x20 apart: 0xE9 becomes 0xC9. Sharp s (0xDF) has no capital
    // there and stays as it is.
    if ((k >= 'a' && k <= 'z') || (k >= 0xE0 && k <= 0xFE && k != 0xF7)) return k - 0x20;
    return k;
}

Keysym Lower(Keysym k) {
    if ((k >= 'A' && k <= 'Z') || (k >= 0xC0 && k <= 0xDE && k != 0xD7)) return k + 0x20;
    return k;
}

unsigned VirtualKeyOf(Keysym k) {
    if (k >= 'a' && k <= 'z') return k - 'a' + 'A';
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) return k;
    if (k >= kF1 && k <= kF12) return VK_F1 + (k - kF1);
    if (k >= kKp0 && k <= kKp9) return VK_NUMPAD0 + (k - kKp0);
    for (const KeyRow& row : kKeys)
        if (row.keysym == k) return row.vk;
    return 0;
}

unsigned char CharacterOf(Keysym k, unsigned modifiers) {
    switch (k) {
        case kBackSpace:
            return 8;
        case kTab:
        case kLeftTab:  // Shift+Tab
            return 9;
        case kReturn:
        case kKpEnter:
            return 13;
        case kEscape:
            return 27;
        default:
            break;
    }
    // Tested after the control characters, so Control+Enter still gives 13 while Control+A gives
    // no character, only its virtual key.
    if (modifiers & (kControl | kAlt)) return 0;
    if (k >= kKp0 && k <= kKp9) return static_cast<unsigned char>('0' + (k - kKp0));
    // The keypad's symbols are their ASCII characters with 0xFF80 added.
    if (k >= kKpMultiply && k <= 0xFFAF) return static_cast<unsigned char>(k - 0xFF80);
    if (k == kKpEqual) return '=';
    if ((k >= 0x20 && k <= 0x7E) || (k >= 0xA0 && k <= 0xFF)) return static_cast<unsigned char>(k);
    return 0;
}

Keysym ChosenKeysym(Keysym plain, Keysym shifted, unsigned xState) {
    const bool shift = (xState & kXShift) != 0;
    // Num Lock's digits are the shifted symbols, and Shift turns them back: with 0xFF95 and
    // 0xFFB7, Num Lock alone picks 0xFFB7 (7), with Shift 0xFF95 (Home).
    if (IsKeypad(shifted) && (xState & kXMod2)) return shift ? plain : shifted;
    // Caps Lock acts only where the two symbols are one letter's cases, or the second is missing.
    // Sharp s with '?' above it fails this, so Caps Lock leaves it alone.
    if (IsLetter(plain) && (shifted == 0 || Upper(plain) == shifted || Lower(shifted) == plain)) {
        // Shift and Caps Lock together cancel out: 'a' stays 'a'.
        const bool upper = shift != ((xState & kXLock) != 0);
        return upper ? Upper(plain) : Lower(plain);
    }
    if (shift && shifted) return shifted;
    return plain;
}

}  // namespace

Key KeyOf(Keysym plain, Keysym shifted, unsigned xState) {
    const Keysym chosen = ChosenKeysym(plain, shifted, xState);
    Key key;
    // Shift+1 picks '!' but keeps the virtual key of '1'; a keypad key goes by the picked symbol,
    // as its digit and its movement have different codes.
    key.virtualKey = VirtualKeyOf(IsKeypad(chosen) ? chosen : plain);
    // Where digits are the shifted symbols, '&' has no virtual key, but Shift picks '1', which has
    // one.
    if (!key.virtualKey) key.virtualKey = VirtualKeyOf(chosen);
    key.character = CharacterOf(chosen, ModifiersOf(xState));
    return key;
}

unsigned ModifiersOf(unsigned xState) {
    unsigned m = 0;
    if (xState & kXShift) m |= kShift;
    if (xState & kXControl) m |= kControl;
    if (xState & kXMod1) m |= kAlt;
    return m;
}

}  // namespace display
