#include "program_globals/formatted_message.h"

#include <cstdarg>

#include "platform/kernel/format.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"

// The text formatted into a buffer of `Size` bytes, shown in a message box.
template <int Size>
static void ShowBox(HWND owner, LPCSTR caption, UINT style, LPCSTR format, va_list args) {
    char text[Size];
    wvsnprintf(text, sizeof text, format, args);
    MessageBox(owner, text, caption, style);
}

void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    ShowBox<256>(mainWindow, caption, MB_OK, format, args);
    va_end(args);
}

void ShowWarning(HWND owner, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    ShowBox<512>(owner, "Sunaro", MB_OK | MB_ICONEXCLAMATION, format, args);
    va_end(args);
}
