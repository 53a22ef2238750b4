// The "Windows directory", home of the program's INI file: $SUNARO_WINDIR if
// set, else $XDG_CONFIG_HOME/sunaro, else ~/.config/sunaro (an empty variable
// counts as unset, and so does a relative XDG_CONFIG_HOME, as the XDG rules
// say). It is created on first use, its last part with mode 0700.
#pragma once

#include <string>

#include "platform/kernel/wintypes.h"

// Copies the directory (no trailing '/') into `buffer` and returns its length.
// When it does not fit in `size` bytes, the buffer is left empty and the size
// needed (length + 1) is returned; 0 when there is no such directory.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);

namespace kernel {

// The directory, created if missing; empty when it cannot be made.
std::string WindowsDirectory();

}  // namespace kernel
