// The desktop display: makes the SDL2 display when a desktop is there.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace display {

struct SdlOptions {
    // Popup windows are kept mapped off screen after use and moved into place
    // for the next popup: a map costs a round trip and, with no window manager,
    // moves the keyboard focus. False makes a new native window each time.
    bool reusePopupWindows = true;
};

// Null, with a one-line reason in *error, when there is no desktop (neither
// DISPLAY nor WAYLAND_DISPLAY is set) or SDL cannot open it. On a Wayland
// session SDL is asked for X11 (XWayland): Wayland refuses the exact
// placement and the always-on-top the popup needs.
std::unique_ptr<Display> CreateSdlDisplay(std::string* error, SdlOptions options = {});

}  // namespace display
