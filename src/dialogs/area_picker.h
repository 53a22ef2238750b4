// The display-area picker, window class "LuAreaC": a 3x3 grid standing for
// the screen. Command 998 sets the shown area (1 to 9), 999 returns the chosen
// one (-1 when none).
//
// Area number n (1 to 9): column (n - 1) mod 3, row (n - 1) div 3, counted
// from the top left, row by row.
#pragma once

#include <cstdint>

#include "platform/kernel/wintypes.h"

inline constexpr WPARAM kAreaSetCommand = 998;
inline constexpr WPARAM kAreaGetCommand = 999;
inline constexpr char kAreaClassName[] = "LuAreaC";

// One picker state for the whole run: the selection outlives the dialog, so
// an unconfirmed click is still shown at the next opening.
struct AreaPickerState {
    std::int16_t column;  // 0 to 2; -1 none
    std::int16_t row;     // 0 to 2; -1 none
    WORD cellWidth;       // pixels, set on every resize
    WORD cellHeight;
};
extern AreaPickerState areaPicker;

// Registers "LuAreaC" unless the instance knows it; 0 (with a message) when
// the registration fails.
int RegisterAreaClass(HWND window, HINSTANCE instance);
LRESULT AREAWINPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
