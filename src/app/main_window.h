// The main window, class "Sunaro": the program's only permanent window, kept
// as a desktop icon. A right-button press on it opens a popup for as long as
// the button is held; its system menu carries About, Config... and Help; its
// one-second timer drives the automatic popup.
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr char kMainClassName[] = "Sunaro";

// System-menu commands added to the icon's menu.
inline constexpr UINT kAboutCommand = 500;
inline constexpr UINT kConfigCommand = 501;
inline constexpr UINT kHelpCommand = 502;
// The class menu's "&Quit".
inline constexpr UINT kQuitCommand = 2;

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void AddSystemMenuCommands(HWND window);
// Registers the popup's class and loads the glyph font; returns 1.
int InitPopupSupport(HINSTANCE instance);
// Formats and shows a message box owned by the main window.
[[gnu::format(printf, 2, 3)]] void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...);

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
