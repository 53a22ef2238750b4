// One line of mixed single-byte and EUC-JP text on the 8-pixel grid.
//
// A single-byte character takes one 8-pixel column and goes through TextOut
// in the DC's own font, text colour and background mode; a two-byte
// character takes two columns and is drawn as a 16x16 glyph in `colour`, or,
// when JoyoFlag is on, a kanji outside the Jouyou list it names (2 the list
// of 2010, else that of 1981) in the NonJoyo colour of the settings. Tabs stop every 8 columns from the
// line's start. Only the bytes at positions i with i + x / 8 < 74 are drawn.
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr int kLineColumnLimit = 74;

// Returns the x coordinate after the last character drawn.
int DrawJapaneseLine(HDC dc, int x, int y, const char* text, COLORREF colour);
