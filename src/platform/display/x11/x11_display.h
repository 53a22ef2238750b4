// The desktop display: makes the X11 display when a desktop is there.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"

namespace display {

struct X11Options {
    // How many screen pixels each of the program's pixels takes, 1 to 4;
    // 0 takes it from what the desktop publishes (desktop_scale.h).
    int scale = 0;
    // How many times faster than real time the platform's clock runs (a
    // test's fast clock): waits are that much shorter in real time.
    int clockSpeed = 1;
};

// Null, with one line naming the display and the reason in *why (when
// given), when there is no X server to show on: DISPLAY unset (on a Wayland
// session too: the program runs through XWayland, since Wayland lets no
// program place its windows exactly or keep one on top), nothing answering
// there, or the server refusing the connection.
[[nodiscard]] std::unique_ptr<Display> CreateX11Display(std::string* why, X11Options options = {});

// One name for each X server and screen, however DISPLAY spells it (":73",
// ":073", ":+73", "unix:73.0" are all ":73.0"); the text itself when it is
// not a display name.
std::string CanonicalDisplayName(const char* name);

}  // namespace display
