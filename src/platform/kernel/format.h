// The platform's string formatting: "%d", "%i", "%u", "%x", "%X", "%c", "%s"
// and "%%", with the flags '-' and '0', a width, and an 'l' size that is
// accepted and ignored (every integer argument is an int). Anything else is
// copied as it stands. No floating point, as on the platform.
//
// wsprintf writes at most kFormatLimit bytes, the NUL included, as the
// platform did. The program's fixed buffers are smaller than that, so it uses
// the bounded forms, which never write more than `size` bytes: the output is
// cut at size - 1 characters and always ends with a NUL.
#pragma once

#include <cstdarg>

#include "platform/kernel/wintypes.h"

inline constexpr int kFormatLimit = 1024;

// Return the number of characters written, the NUL not counted. The
// directives are a subset of printf's, so the compiler checks the arguments.
[[gnu::format(printf, 2, 3)]] int wsprintf(LPSTR buffer, LPCSTR format, ...);
[[gnu::format(printf, 2, 0)]] int wvsprintf(LPSTR buffer, LPCSTR format, va_list args);
[[gnu::format(printf, 3, 4)]] int wsnprintf(LPSTR buffer, int size, LPCSTR format, ...);
[[gnu::format(printf, 3, 0)]] int wvsnprintf(LPSTR buffer, int size, LPCSTR format, va_list args);
