// The application's globals: the instance, the main window (the icon), the
// help file's path, and the state of the right-button popup trigger.
#pragma once

#include "app/help_path.h"
#include "platform/kernel/wintypes.h"

extern HINSTANCE appInstance;
extern HWND mainWindow;
extern char helpPath[kHelpPathSize];
// What the last OpenPopup returned; 0 when it opened nothing.
extern HWND popupWindow;
// 1 from the right-button press that asked for a popup until its release.
extern WORD rightButtonHeld;

// The main window's one timer: id 1, one tick a second.
inline constexpr UINT kPopupTimerId = 1;
inline constexpr UINT TimerPeriod = 1000;

inline constexpr const char kIniFileName[] = "sunaro.ini";
