// The menu objects behind HMENU, shared by the menu calls and the popup menu
// that runs them on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/wintypes.h"
#include "platform/user/user.h"

namespace user::detail {

// The class of the window that shows a menu on the screen.
inline constexpr const char* kMenuClass = "#32768";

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

}  // namespace user::detail
