// The application's globals, shared by the main window, the popup, the
// dialogs and the About box: the instance, the main window (the icon), the
// help file's path, the state of the right-button popup trigger, and the name
// of the settings file.
#pragma once

#include <climits>

#include "platform/kernel/wintypes.h"

// The platform's path length: a program installed under a long prefix keeps
// its help.
inline constexpr int kHelpPathSize = PATH_MAX;

extern HINSTANCE appInstance;
extern HWND mainWindow;
extern char helpPath[kHelpPathSize];
// What the last OpenPopup returned; 0 when it opened nothing.
extern HWND popupWindow;
// 1 from the right-button press that asked for a popup until its release.
extern WORD rightButtonHeld;

inline constexpr const char kIniFileName[] = "sunaro.ini";
