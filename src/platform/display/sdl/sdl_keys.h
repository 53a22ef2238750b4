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
unsigned ModifiersOf(Uint16 sdlMod);

}  // namespace display
