// The program's one formatted message: a message box owned by the main window.
#pragma once

#include "platform/kernel/wintypes.h"

[[gnu::format(printf, 2, 3)]] void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...);
