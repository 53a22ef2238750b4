// The display-area picker, window class "LuAreaC": a 3x3 grid standing for
// the screen. Command 998 sets the shown area (1 to 9), 999 returns the chosen
// one (-1 when none).
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr WPARAM kAreaSetCommand = 998;
inline constexpr WPARAM kAreaGetCommand = 999;

// Registers "LuAreaC" unless the instance knows it; 0 (with a message) when
// the registration fails.
int RegisterAreaClass(HWND window, HINSTANCE instance);
LRESULT AREAWINPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
