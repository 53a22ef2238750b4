// One Sunaro per display: a second start on the same display says so and
// leaves the first alone.
#pragma once

#include <string>

// True (after saying "Sunaro is already running") when a Sunaro runs on the
// display already (`display` in one spelling per server and screen);
// otherwise this process holds the display's lock from now on. A lock that
// cannot be made is told in one line and does not stop it.
bool AnotherInstanceRuns(const std::string& display);
