// The menu objects behind HMENU, shared by the menu calls and the popup menu
// that runs them on the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/wintypes.h"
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

Menu* FindMenu(HMENU h);
// Greys the system commands that do not apply to the window as it is now.
void UpdateSystemMenuStates(HWND w, HMENU menu);

}  // namespace user::detail
