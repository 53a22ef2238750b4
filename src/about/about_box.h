// The About box "ABOUT": the program's 256-colour picture "Sunaro" with its
// own palette, in a borderless window that closes on OK, Enter or a click.
#pragma once

#include "platform/kernel/wintypes.h"

BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
