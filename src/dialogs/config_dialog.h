// The configuration dialog "ConfigDlg": the reading form, the display area
// picker, and the buttons that open the popup-timer, colour and path dialogs.
// Its OK is the only place where settings are saved.
#pragma once

#include "platform/kernel/wintypes.h"

BOOL CONFIGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
