// display_measure: figures for the X11 display alone under its own Xvfb (or
// under openbox with --wm), at a scale (--scale N, the screen made that much
// larger): the time from asking for a popup (made, painted, shown) to its
// pixels on the screen as a second client reads them; the resident memory
// of a process with an icon and a popup; idle wakeups per minute.
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/x_session.h"
#include "platform/display/x11/x11_display.h"

namespace {

using Clock = std::chrono::steady_clock;

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

void Drain(display::Display& d) {
    while (d.wait(0)) {
    }
}

// Median microseconds from making the popup to its last pixel seen.
double PopupToPixels(display::Display& d, int scale) {
    xcb_connection_t* eye = xcb_connect(nullptr, nullptr);
    const display::Rect r{840, 0, 1024, 172};
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        const gdi::Pixel colour = i % 2 ? 0x00C0C0C0 : 0x00808080;
        gdi::Surface picture(r.width(), r.height(), colour);
        Drain(d);
        const auto start = Clock::now();
        const auto popup = d.create(r, display::Role::Popup, "Sunaro = Mivel");
        d.present(popup, picture, {0, 0, r.width(), r.height()});
        d.setVisible(popup, true);
        d.wait(0);  // what the message loop does next: the window goes out
        while (desktoptest::RootPixel(eye, (r.right - 1) * scale, (r.bottom - 1) * scale) != colour) {
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        d.destroy(popup);
        d.wait(0);
        while (desktoptest::RootPixel(eye, (r.right - 1) * scale, (r.bottom - 1) * scale) == colour) {
        }
    }
    xcb_disconnect(eye);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bool wm = false;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wm") == 0) wm = true;
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = std::clamp(std::atoi(argv[++i]), 1, 4);
    }
    std::string why;
    auto session = desktoptest::XSession::Start(
        desktoptest::SessionOptions{wm ? desktoptest::Desktop::Openbox : desktoptest::Desktop::Bare,
                                    1024 * scale, 768 * scale},
        &why);
    if (!session) {
        std::fprintf(stderr, "display_measure: %s\n", why.c_str());
        return 1;
    }
    auto d = display::CreateX11Display(&why, display::X11Options{scale});
    if (!d) {
        std::fprintf(stderr, "display_measure: %s\n", why.c_str());
        return 1;
    }
    std::printf("window manager: %s, scale %d\n", wm ? "openbox" : "none", scale);
    const auto icon = d->create({40, 600, 104, 664}, display::Role::Icon, "Sunaro");
    gdi::Surface iconPicture(64, 64, 0x00C0C0C0);
    d->present(icon, iconPicture, {0, 0, 64, 64});
    d->setVisible(icon, true);
    Drain(*d);
    std::printf("popup made, painted and shown to its pixels on the screen: %.0f us (median of 60)\n",
                PopupToPixels(*d, scale));
    const auto popup = d->create({840, 0, 1024, 172}, display::Role::Popup, "Sunaro = Mivel");
    gdi::Surface picture(184, 172, 0x00C0C0C0);
    d->present(popup, picture, {0, 0, 184, 172});
    d->setVisible(popup, true);
    Drain(*d);
    std::printf("resident memory with an icon and a popup: %ld kB (peak %ld kB)\n", StatusKb("VmRSS:"),
                StatusKb("VmHWM:"));

    constexpr int kSeconds = 10;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (int i = 0; i < kSeconds; ++i) d->wait(1000);
    getrusage(RUSAGE_SELF, &after);
    const long switches = (after.ru_nvcsw + after.ru_nivcsw) - (before.ru_nvcsw + before.ru_nivcsw);
    const double cpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) * 1e3 +
                       (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e3 +
                       (after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1e3 +
                       (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e3;
    std::printf("idle, one-second waits: %ld wakeups per minute, %.1f ms CPU per minute\n",
                switches * 60 / kSeconds, cpu * 60 / kSeconds);
    return 0;
}
