#include "program_globals/formatted_message.h"

#include <cstdarg>

#include "platform/kernel/format.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"

void ShowFormattedMessage(LPCSTR caption, LPCSTR format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    wvsnprintf(text, sizeof text, format, args);
    va_end(args);
    MessageBox(mainWindow, text, caption, MB_OK);
}
