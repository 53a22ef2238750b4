// The menu room's state and calls: the menu objects behind HMENU, shared by
// the menu calls and the popup menu that runs them on the screen, and what
// the core hands on to this room (upper_rooms.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/wintypes.h"
#include "platform/user/core/window_state.h"
#include "platform/user/user.h"

namespace user::detail {

struct MenuItem {
    std::string text;  // '&' marks the mnemonic; "\t" comes before a shortcut shown at the right
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    HMENU popup;
};

struct Menu {
    std::vector<MenuItem> items;
    bool system = false;
};

// The menu running on the screen: its window, and what was chosen.
struct MenuTracking {
    HMENU menu;
    HWND owner;
    HWND window;
    int selected = -1;
    bool done = false;
    UINT chosen = 0;
};

// Everything the menus keep between calls; ResetWindowLayer puts it back.
struct MenuState {
    kernel::HandleTable<HMENU, Menu, 10> menus;
    std::optional<MenuTracking> tracking;
};
MenuState& MenuRoom();

Menu* FindMenu(HMENU h);

// The size of the window that shows the menu, frame included: wide enough
// for every item's label and shortcut in the system font.
SIZE MenuWindowSize(const Menu& m);
// Where item `index` draws its label and its shortcut (empty when it has
// none) in a menu window of that client width, in the font of `dc`; rows
// from the item's top. A separator has neither.
struct MenuItemText {
    RECT label;
    RECT shortcut;
};
MenuItemText MenuItemTextOf(HDC dc, const Menu& m, std::size_t index, int clientWidth);
// Greys the system commands that do not apply to the window as it is now.
void UpdateSystemMenuStates(HWND w, HMENU menu);

// What the core hands on to the menus (see upper_rooms.h).
HMENU LoadClassMenu(const WindowClass& c, HINSTANCE instance);
void DestroyWindowMenus(Window& w);
void TrackSystemMenu(HWND w, POINT screen, bool byKeyboard);
bool MenuTrackingInput(const display::InputEvent& e);

}  // namespace user::detail
