// SDL key symbols to the platform's virtual-key codes (VK_*: letters and
// digits as their upper-case ASCII codes), and the character a key makes when
// SDL gives no text for it (Escape, Enter, Tab, Backspace).
#pragma once

#include <SDL.h>

namespace display {

unsigned VirtualKeyOf(SDL_Keycode key);
unsigned char ControlCharacterOf(SDL_Keycode key);
// The ISO 8859-1 character of one UTF-8 text event, 0 when it is longer than
// one character or outside Latin-1.
unsigned char Latin1Of(const char* utf8);
// The character of a key symbol when SDL gives no text for it: Latin-1
// symbols stand for themselves, letters shifted by Shift or Caps Lock; none
// with Control or Alt, nor for a shifted non-letter (that depends on the
// keyboard layout).
unsigned char Latin1OfKey(SDL_Keycode key, Uint16 sdlMod);
unsigned ModifiersOf(Uint16 sdlMod);

}  // namespace display
