// The main window, class "Sunaro": the program's only permanent window, kept
// as a desktop icon. A right-button press on it opens a popup for as long as
// the button is held; its system menu carries Recent Words..., Help,
// Config... and About; its one-second timer drives the automatic popup and
// keeps the words shown last.
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr char kMainClassName[] = "Sunaro";

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void AddSystemMenuCommands(HWND window);
// Registers the popup's class, makes the glyph cache's messages come to the
// main window and loads the glyph font; returns 1.
int InitPopupSupport(HINSTANCE instance);

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
