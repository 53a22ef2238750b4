// One Sunaro per display: a second start on the same display says so and
// leaves the first alone.
#pragma once

// True (after saying "Sunaro is already running") when a Sunaro runs on this
// display already; otherwise this process holds the display's lock from now
// on. A lock that cannot be made is told in one line and does not stop it.
bool AnotherInstanceRuns();
