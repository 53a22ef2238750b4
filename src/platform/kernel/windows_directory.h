// The "Windows directory", home of the program's INI file: $SUNARO_WINDIR if
// set, else $XDG_CONFIG_HOME/sunaro (when XDG_CONFIG_HOME is an absolute
// path), else ~/.config/sunaro (an empty variable counts as unset; a relative
// SUNARO_WINDIR or HOME is made absolute at start, private_folder.h). It is
// created on first use, its last part with mode 0700, and used only when it
// belongs to the user and no one else can write it (see private_folder.h).
#pragma once

#include <string>

#include "platform/kernel/wintypes.h"

// Copies the directory (no trailing '/') into `buffer` and returns its length.
// When it does not fit in `size` bytes, the buffer is left empty and the size
// needed (length + 1) is returned; 0 when there is no such directory, or it
// is not the user's own (kernel::WindowsDirectory tells why).
UINT GetWindowsDirectory(LPSTR buffer, UINT size);

namespace kernel {

// The directory, created if missing; empty when it cannot be made or used,
// with `why` (when given) saying why, as a sentence without its full stop
// ("the settings folder /x can be written by other users").
[[nodiscard]] std::string WindowsDirectory(std::string* why = nullptr);

}  // namespace kernel
