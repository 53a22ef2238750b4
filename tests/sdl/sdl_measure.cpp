// sdl_measure: figures for the SDL display under its own Xvfb (or under
// openbox with --wm): the time from a press to the popup presented, in
// process, with popup windows reused and made anew; the resident memory of a
// process with an icon and a popup; idle wakeups per minute.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/sdl/sdl_display.h"
#include "sdl/x_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// The key must include the colon: the match is only by prefix at the start of a line. For "VmRSS:
// 5120 kB", atol starts after the key, skips the blanks and stops at " kB", giving 5120. Returns
// -1 when no line matches.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

// Calls wait(0) until it returns false, so that events still queued are dealt with here and not in
// whatever is measured next.
void Drain(display::Display& d) {
    while (d.wait(0)) {
    }
}

// Median microseconds of create + present + show, the popup path's share.
double PressToPopup(bool reuse) {
    std::string why;
    // Without a display the result is -1, which main prints as it stands.
    auto d = display::CreateSdlDisplay(&why, display::SdlOptions{reuse});
    if (!d) return -1;
    const auto icon = d->create({40, 600, 104, 664}, display::Role::Icon, "Sunaro");
    d->setVisible(icon, true);
    gdi::Surface picture(184, 172, 0x00C0C0C0);
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        // Both drains stay outside the timed span, so a sample holds only create, present and
        // setVisible, not the events they or the last destroy left behind.
        Drain(*d);
        const auto start = Clock::now();
        const auto popup = d->create({840, 0, 1024, 172}, display::Role::Popup, "Sunaro = Mivel");
        d->present(popup, picture, {0, 0, 184, 172});
        d->setVisible(popup, true);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        Drain(*d);
        d->destroy(popup);
    }
    std::sort(times.begin(), times.end());
    // Index 30 of the 60 sorted times, the upper of the two middle values.
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const bool wm = argc > 1 && std::strcmp(argv[1], "--wm") == 0;
    std::string why;
    // Declared before the display below, so it is destroyed after it: the X server must outlive
    // its client.
    auto session = sdltest::XSession::Start(wm, &why);
    if (!session) {
        std::fprintf(stderr, "sdl_measure: %s\n", why.c_str());
        return 1;
    }
    std::printf("window manager: %s\n", wm ? "openbox" : "none");
    std::printf("press to popup presented, reused window: %.0f us (median of 60)\n", PressToPopup(true));
    std::printf("press to popup presented, new window:    %.0f us (median of 60)\n", PressToPopup(false));

    auto d = display::CreateSdlDisplay(&why);
    const auto icon = d->create({40, 600, 104, 664}, display::Role::Icon, "Sunaro");
    gdi::Surface iconPicture(64, 64, 0x00C0C0C0);
    d->present(icon, iconPicture, {0, 0, 64, 64});
    d->setVisible(icon, true);
    const auto popup = d->create({840, 0, 1024, 172}, display::Role::Popup, "Sunaro = Mivel");
    gdi::Surface picture(184, 172, 0x00C0C0C0);
    d->present(popup, picture, {0, 0, 184, 172});
    d->setVisible(popup, true);
    Drain(*d);
    // VmHWM is the peak of the whole process, so it also covers the displays that PressToPopup
    // made earlier.
    std::printf("resident memory with an icon and a popup: %ld kB (peak %ld kB)\n", StatusKb("VmRSS:"),
                StatusKb("VmHWM:"));

    constexpr int kSeconds = 10;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (int i = 0; i < kSeconds; ++i) d->wait(1000);
    getrusage(RUSAGE_SELF, &after);
    // Context switches of both kinds stand for wakeups. The later integer sum multiplies before it
    // divides: 10 switches in 10 seconds print as 60 per minute.
    const long switches = (after.ru_nvcsw + after.ru_nivcsw) - (before.ru_nvcsw + before.ru_nivcsw);
    // User plus system time in milliseconds: seconds times 1e3, microseconds divided by 1e3.
    const double cpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) * 1e3 +
                       (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e3 +
                       (after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1e3 +
                       (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e3;
    std::printf("idle, one-second waits: %ld wakeups per minute, %.1f ms CPU per minute\n",
                switches * 60 / kSeconds, cpu * 60 / kSeconds);
    return 0;
}
