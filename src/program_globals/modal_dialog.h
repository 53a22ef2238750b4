// Runs one of the program's modal dialogs the platform's way: a procedure
// instance made before DialogBox and freed after it.
#pragma once

#include "platform/kernel/wintypes.h"
#include "platform/user/user.h"

// DialogBox's result: EndDialog's value, or -1 when the dialog could not be made.
int RunModalDialog(HWND owner, LPCSTR templateName, DialogProcedure procedure);
