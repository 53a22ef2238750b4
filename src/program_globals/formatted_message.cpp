/*
 * Formats printf-style arguments into a fixed buffer and shows them in a message box; both
 * variadic functions pass their va_list to ShowBox.
 */
#include "program_globals/formatted_message.h"

#include <cstdarg>

#include "platform/kernel/format.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"

// The text formatted into at most 512 bytes, shown in a message box.
static void ShowBox(HWND owner, LPCSTR caption, UINT style, LPCSTR format, va_list args) {
    char text[512];
    wvsnprintf(text, sizeof text, format, args);
    MessageBox(owner, text, caption, style);
}

void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    // The box is modal, so va_end runs only after the user has dismissed it.
    ShowBox(mainWindow, caption, MB_OK, format, args);
    va_end(args);
}

void ShowWarning(HWND owner, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    ShowBox(owner, "Sunaro", MB_OK | MB_ICONEXCLAMATION, format, args);
    va_end(args);
}
