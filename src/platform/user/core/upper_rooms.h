// What the core hands on to the rooms of the window layer above it, which it
// never links: the menus give a new window its class menu, take a dying
// window's menus with it, run the system menu on the screen and take all
// input while a menu runs. The layer fills this in when it is connected to
// a display (SetDisplay); a call left empty does nothing.
#pragma once

#include "platform/display/display.h"
#include "platform/kernel/wintypes.h"

namespace user::detail {

struct Window;
struct WindowClass;

struct UpperRooms {
    HMENU (*loadClassMenu)(const WindowClass& cls, HINSTANCE instance) = nullptr;
    void (*destroyWindowMenus)(Window& w) = nullptr;
    // Runs the window's system menu at the screen point; sends WM_SYSCOMMAND.
    void (*trackSystemMenu)(HWND w, POINT screen, bool byKeyboard) = nullptr;
    // True when a running menu took the event.
    bool (*menuInput)(const display::InputEvent& e) = nullptr;
};

UpperRooms& Rooms();

}  // namespace user::detail
