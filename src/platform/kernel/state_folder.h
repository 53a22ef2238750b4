// The program's state folder, home of what it remembers between runs that is
// neither a setting nor data (the words shown last, the icon's place):
// $XDG_STATE_HOME/sunaro when XDG_STATE_HOME is an absolute path (a relative
// or empty one is ignored, as the XDG rules say), else
// ~/.local/state/sunaro. It is created on first use, its last part with mode
// 0700, and used only when it belongs to the user and no one else can write
// it (see private_folder.h).
#pragma once

#include <string>

namespace kernel {

// The folder, created if missing; empty when it cannot be made or used,
// with `why` (when given) saying why, as a sentence without its full stop
// ("the state folder /x can be written by other users").
[[nodiscard]] std::string StateFolder(std::string* why = nullptr);
// The folder only when it is there already and usable: what is only read
// from it makes no folder.
[[nodiscard]] std::string ExistingStateFolder();

}  // namespace kernel
