// The colour of the desktop behind every window: the system colour
// COLOR_BACKGROUND, and what the headless screen shows where no window is.
#pragma once

#include "platform/kernel/wintypes.h"

namespace gdi {

inline constexpr COLORREF kDesktopColour = RGB(0, 128, 128);

}  // namespace gdi
