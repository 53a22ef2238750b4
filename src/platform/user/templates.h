// The resource forms of dialogs and menus: the program's resources library
// holds its dialog templates and its menu as constant data of these types, one
// row per control or item in template order, and registers them under
// kernel::ResourceType::Dialog and ::Menu. DialogBox and LoadMenu find them by
// name without regard to case.
//
// Dialog unit: the unit of every template position and size. Horizontally a
// quarter of the dialog font's average character width, vertically an eighth
// of its character height.
#pragma once

#include <span>

#include "platform/kernel/wintypes.h"

namespace user {

struct DialogItemTemplate {
    // "BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX", or a class the
    // program registered (such as its own custom controls).
    const char* className;
    const char* text;  // null: no text
    int id;
    DWORD style;  // WS_* | the class's own style bits
    int x, y, cx, cy;
};

struct DialogTemplate {
    DWORD style;  // WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, ...
    int x, y, cx, cy;
    const char* caption;   // null: none
    const char* fontName;  // null: the system font; "Helv" (any case): the dialog font
    int pointSize;
    std::span<const DialogItemTemplate> items;
};

struct MenuItemTemplate {
    const char* text;  // null with MF_SEPARATOR
    UINT id;
    UINT flags;  // MF_* of user.h
};

struct MenuTemplate {
    std::span<const MenuItemTemplate> items;
};

}  // namespace user
