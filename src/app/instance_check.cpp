/*
 * Takes the display's lock and boils its three outcomes down to yes or no, with a line on stderr
 * for the two that leave this process without it.
 */
#include "app/instance_check.h"

#include <cstdio>
#include <string>

#include "platform/kernel/instance_lock.h"

bool AnotherInstanceRuns(const std::string& display) {
    std::string why;
    switch (kernel::TakeDisplayLock(display, &why)) {
        case kernel::InstanceLock::Taken:
            return false;
        case kernel::InstanceLock::HeldElsewhere:
            std::fputs("Sunaro is already running\n", stderr);
            return true;
        case kernel::InstanceLock::Unavailable:
            std::fprintf(stderr, "sunaro: no instance lock (%s): a second start will not be noticed\n",
                         why.c_str());
            return false;
    }
    // Reached only by a value outside the three cases.
    return false;
}
