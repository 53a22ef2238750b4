// The program's formatted messages: a message box owned by the main window,
// and a warning owned by a dialog.
#pragma once

#include "platform/kernel/wintypes.h"

[[gnu::format(printf, 2, 3)]] void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...);

// A warning box "Sunaro" owned by `owner` (a dialog), its text formatted
// into at most 512 bytes.
[[gnu::format(printf, 2, 3)]] void ShowWarning(HWND owner, LPCSTR format, ...);
