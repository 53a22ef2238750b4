// The program file's own path, as the help file is found beside it.
#pragma once

#include "platform/kernel/wintypes.h"

// Copies the executable's full path (from /proc/self/exe), cut to size - 1
// characters, into `buffer` and returns the number copied; 0 on failure.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

namespace kernel {

// Makes GetModuleFileName answer `path` (tests); nullptr restores the real one.
void SetModuleFileNameForTest(const char* path);

}  // namespace kernel
