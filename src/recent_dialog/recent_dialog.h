// The dialog "RecentDlg" of the words shown last: a list of them, newest
// first, each as its headword and reading; Show (or a double click) opens the
// word's popup as the timer opens one, Copy puts it on the clipboard, Close
// closes.
#pragma once

#include "platform/kernel/wintypes.h"

BOOL RECENTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
