// How a program, a test or a launcher connects the window layer to a display
// and drives it: the display in use, a pump that runs what is pending without
// waiting, and counts of the live objects for leak checks.
#pragma once

#include <cstddef>

#include "platform/display/display.h"
#include "platform/kernel/wintypes.h"

namespace user {

// Connects the window layer, all its rooms, to the display it shows on and
// takes input from, which must outlive every window. There is none until
// the caller connects one: CreateWindow and GetMessage refuse before, as a
// programmer's error. nullptr disconnects it once no window is left.
void SetDisplay(display::Display* display);

// Dispatches every queued message, pending input event and due timer at the
// current clock, without waiting; returns how many messages it dispatched.
// A WM_QUIT met on the way is kept for the next GetMessage.
int RunPendingMessages();

// Live objects, for leak checks.
std::size_t LiveWindowCount();
std::size_t LiveTimerCount();
std::size_t LiveMenuCount();
std::size_t LiveIconCount();

// Destroys every window, timer, menu and icon and empties the queue, so each
// test starts from an empty desktop. Registered classes stay, as the
// platform's own classes do.
void ResetWindowLayer();

}  // namespace user
