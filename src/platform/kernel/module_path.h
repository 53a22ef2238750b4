// The program file's own path, as the help file is found beside it.
#pragma once

#include <string>

#include "platform/kernel/wintypes.h"

// Copies the executable's full path (from /proc/self/exe) into `buffer` and
// returns its length. A path is never cut: when it needs more than size - 1
// characters, the buffer is left empty and 0 is returned, as on any failure.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);

namespace kernel {

// The executable's full path, whatever its length; empty when unknown.
[[nodiscard]] std::string ModulePath();
// Makes GetModuleFileName and ModulePath answer `path` (tests); nullptr
// restores the real one.
void SetModuleFileNameForTest(const char* path);

}  // namespace kernel
