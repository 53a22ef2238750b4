// One running program per display: a lock file, held with flock for the
// whole life of the process that took it. The kernel drops the lock with
// the process however it ends, so a killed program never leaves one behind.
#pragma once

#include <string>

namespace kernel {

enum class InstanceLock {
    Taken,          // this process holds it now, until it ends
    HeldElsewhere,  // another running process holds it
    Unavailable,    // no folder or file for it (`why` says which)
};

// The lock of the display named `display` (one name per server and screen,
// as the display layer spells it; empty for none), in $XDG_RUNTIME_DIR when
// that is the user's own folder, else in the Windows directory.
[[nodiscard]] InstanceLock TakeDisplayLock(const std::string& display, std::string* why);

// Lets the lock go before the process ends (tests).
void ReleaseDisplayLock();

// The lock file's name for a display: "sunaro-DISPLAY.lock", with every
// character but letters, digits, '.', '-' and '_' as '_'.
[[nodiscard]] std::string DisplayLockName(const std::string& display);

}  // namespace kernel
