// desktop_measure: figures for the real program on its own Xvfb, printed as
// a table. Start-up: from the program's start to its icon's pixels on the
// screen. Popup latency: from starting `xdotool mousedown 3` on the icon to
// the popup window mapped and to its pixels on the screen, beside the time
// xdotool itself takes to deliver a pointer move; then the press given by
// the server's test extension, to the popup mapped and to its pixels, beside
// its floor: a bare client that maps a window of the popup's size on the
// same press. Idle cost: CPU time and
// wakeups over a span (60 s by default) of the program beside `xclock
// -update 1`, both running at once; and both programs' peak resident memory.
//
// usage: desktop_measure PROGRAM GLYPH_FILE [--wm] [--scale N] [--seconds N] [--rounds N]
// The X connection here only watches: it asks for map events on the root and
// reads pixels, and never takes input from the programs under test.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/program_process.h"
#include "desktop/x_session.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Two presses on the icon within the double-click time are a double click,
// which opens no popup: the rounds keep them further apart.
constexpr auto kPastDoubleClick = std::chrono::milliseconds(600);

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Largest(const std::vector<double>& v) {
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

// ---- /proc figures of one process ----

struct CpuUse {
    double statMs = 0;     // utime + stime, in clock ticks' resolution
    double preciseMs = 0;  // time on a CPU from schedstat, in nanoseconds
    long switches = 0;     // voluntary and involuntary context switches: wakeups
};

CpuUse CpuOf(pid_t pid) {
    CpuUse use;
    const std::string dir = "/proc/" + std::to_string(pid);
    const std::string stat = desktoptest::FileText(dir + "/stat");
    // The fields after the command name, which is in parentheses.
    const auto close = stat.rfind(')');
    if (close != std::string::npos) {
        std::vector<std::string> fields;
        std::string field;
        for (char c : stat.substr(close + 2)) {
            if (c == ' ') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        // utime and stime are fields 14 and 15 of the whole line.
        if (fields.size() > 13)
            use.statMs = (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) * 1000.0 /
                         static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    use.preciseMs = std::atof(desktoptest::FileText(dir + "/schedstat").c_str()) / 1e6;
    std::ifstream status(dir + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
            use.switches += std::atol(line.c_str() + line.find(':') + 1);
    return use;
}

// A memory figure of /proc/PID/status ("VmHWM:", "VmRSS:") in kB.
long MemoryKb(pid_t pid, const char* key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return -1;
}

// ---- watching the X server ----

// A second client that only watches: it asks for map events on the root and
// reads pixels, and never takes input from the programs under test. Windows
// come and go while they are looked at; a query on one that is gone fails
// and is simply not a match.
class Watcher {
public:
    Watcher() : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_)) return;
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        root_ = s->root;
        width_ = s->width_in_pixels;
        height_ = s->height_in_pixels;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_POINTER_MOTION;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &events);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        ok_ = true;
    }
    ~Watcher() { xcb_disconnect(x_); }
    bool ok() const { return ok_; }
    int width() const { return width_; }

    void Drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) std::free(e);
    }
    // Waits for a window titled `title` to come on screen: the window itself
    // or the frame a window manager put round it.
    bool WaitMapped(const char* title, int timeoutMs) {
        return WaitFor(timeoutMs, [&](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7F) != XCB_MAP_NOTIFY) return false;
            return Named(reinterpret_cast<const xcb_map_notify_event_t*>(e)->window, title);
        });
    }
    bool WaitAnyMap(int timeoutMs) {
        return WaitFor(timeoutMs, [](const xcb_generic_event_t* e) {
            return (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
        });
    }
    bool WaitGone(int timeoutMs) {
        return WaitFor(timeoutMs, [](const xcb_generic_event_t* e) {
            const int type = e->response_type & 0x7F;
            return type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY;
        });
    }
    bool WaitPointerMotion(int timeoutMs) {
        return WaitFor(timeoutMs, [](const xcb_generic_event_t* e) {
            return (e->response_type & 0x7F) == XCB_MOTION_NOTIFY;
        });
    }
    // Waits until the screen pixel at (x, y) is no longer `was`.
    bool WaitPixelChange(int x, int y, unsigned was, int timeoutMs) {
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < until) {
            if (Pixel(x, y) != was) return true;
        }
        return false;
    }
    // The right button pressed or let go, as the X server's own input.
    void RightButton(bool down) {
        xcb_test_fake_input(x_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 3, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_flush(x_);
    }
    unsigned Pixel(int x, int y) { return desktoptest::RootPixel(x_, x, y); }

private:
    template <typename Match>
    bool WaitFor(int timeoutMs, Match match) {
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        // Woken by the next event itself, not by a timer.
        while (xcb_generic_event_t* e = desktoptest::NextEvent(x_, until)) {
            const bool hit = match(e);
            std::free(e);
            if (hit) return true;
        }
        return false;
    }
    bool Named(xcb_window_t w, const char* title, int depth = 0) {
        auto* name = xcb_get_property_reply(
            x_, xcb_get_property(x_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        bool same = false;
        if (name) {
            same = static_cast<std::size_t>(xcb_get_property_value_length(name)) == std::strlen(title) &&
                   std::memcmp(xcb_get_property_value(name), title, std::strlen(title)) == 0;
            std::free(name);
        }
        if (same || depth > 1) return same;
        auto* tree = xcb_query_tree_reply(x_, xcb_query_tree(x_, w), nullptr);
        if (!tree) return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !same; ++i)
            same = Named(children[i], title, depth + 1);
        std::free(tree);
        return same;
    }

    xcb_connection_t* x_;
    xcb_window_t root_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool ok_ = false;
};

// The floor of a press to a popup: a bare client of its own connection that
// maps a plain window of the popup's size when the right button goes down
// on its small window, and unmaps it when the button comes up. What the
// server, the scheduler and the watching take, with no work of Sunaro's.
class BareClient {
public:
    BareClient(int x, int y) : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_)) return;
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        const std::uint32_t target[] = {s->white_pixel, 1,
                                        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
        const std::uint32_t popup[] = {s->white_pixel, 1};
        target_ = xcb_generate_id(x_);
        popup_ = xcb_generate_id(x_);
        const auto kMask = XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT;
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, target_, s->root, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), 40, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, kMask | XCB_CW_EVENT_MASK, target);
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, popup_, s->root,
                          static_cast<std::int16_t>(s->width_in_pixels - 300), 0, 300, 130, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, s->root_visual, kMask, popup);
        xcb_map_window(x_, target_);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        answer_ = std::thread([this] {
            while (xcb_generic_event_t* e = xcb_wait_for_event(x_)) {
                const int type = e->response_type & 0x7F;
                std::free(e);
                if (type == XCB_BUTTON_PRESS) xcb_map_window(x_, popup_);
                if (type == XCB_BUTTON_RELEASE) xcb_unmap_window(x_, popup_);
                if (type == XCB_CLIENT_MESSAGE) break;
                xcb_flush(x_);
            }
        });
    }
    ~BareClient() {
        if (answer_.joinable()) {
            // A message to itself ends the answering thread.
            xcb_client_message_event_t end{};
            end.response_type = XCB_CLIENT_MESSAGE;
            end.window = target_;
            end.format = 32;
            xcb_send_event(x_, 0, target_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&end));
            xcb_flush(x_);
            answer_.join();
        }
        xcb_disconnect(x_);
    }

private:
    xcb_connection_t* x_;
    xcb_window_t target_ = 0;
    xcb_window_t popup_ = 0;
    std::thread answer_;
};

struct Options {
    std::string program;
    std::string glyphs;
    bool windowManager = false;
    int seconds = 60;
    int rounds = 20;
    int scale = 1;
};

// A working folder with a one-line dictionary and the glyph file, and a
// Windows directory of its own; short, for the program's 128-byte paths.
std::string MakeFolder(const Options& o) {
    char folder[] = "/tmp/sunaro-measure-XXXXXX";
    if (!mkdtemp(folder)) return {};
    fs::create_directories(std::string(folder) + "/windir");
    std::ofstream(std::string(folder) + "/sunaro.snr", std::ios::binary)
        << "\xC6\xFC\xCB\xDC [\xA4\xCB\xA4\xDB\xA4\xF3] /(n) Japan/the land of the rising sun/\n";
    fs::copy_file(o.glyphs, std::string(folder) + "/lujis16.fnt");
    setenv("SUNARO_WINDIR", (std::string(folder) + "/windir").c_str(), 1);
    return folder;
}

bool Xdotool(const std::string& args) {
    return desktoptest::RunCommand("xdotool " + args + " 2>/dev/null").has_value();
}

void Row(const char* what, const std::string& value, const char* goal) {
    std::printf("| %-44s | %-26s | %-18s |\n", what, value.c_str(), goal);
}
std::string Fixed(double v, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %s", v, unit);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--wm") {
            o.windowManager = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            o.seconds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--scale" && i + 1 < argc) {
            o.scale = std::clamp(std::atoi(argv[++i]), 1, 4);
        } else if (a == "--rounds" && i + 1 < argc) {
            o.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (o.program.empty()) {
            o.program = a;
        } else if (o.glyphs.empty()) {
            o.glyphs = a;
        } else {
            o.program.clear();
            break;
        }
    }
    if (o.program.empty() || o.glyphs.empty()) {
        std::fprintf(
            stderr,
            "usage: desktop_measure PROGRAM GLYPH_FILE [--wm] [--scale N] [--seconds N] [--rounds N]\n");
        return 2;
    }
    std::string why;
    desktoptest::SessionOptions session_options{
        o.windowManager ? desktoptest::Desktop::Openbox : desktoptest::Desktop::Bare, 1024 * o.scale,
        768 * o.scale};
    auto session = desktoptest::XSession::Start(session_options, &why);
    if (!session) {
        std::fprintf(stderr, "desktop_measure: %s\n", why.c_str());
        return 1;
    }
    const std::string folder = MakeFolder(o);
    Watcher watch;
    if (folder.empty() || !watch.ok()) {
        std::fprintf(stderr, "desktop_measure: no scratch folder or no X connection\n");
        return 1;
    }
    const std::string log = folder + "/program.log";
    const std::vector<std::string> args{"--scale", std::to_string(o.scale)};

    // Start-up, each round a fresh process; the icon's centre turns from the
    // bare root to the icon's picture.
    std::vector<double> startMapped, startShown;
    desktoptest::Geometry icon;
    for (int round = 0; round < 5; ++round) {
        watch.Drain();
        const auto start = Clock::now();
        desktoptest::ProgramProcess p(o.program, args, folder, log);
        if (!watch.WaitMapped("Sunaro", 10000)) {
            std::fprintf(stderr, "desktop_measure: the icon did not appear; see %s\n", log.c_str());
            return 1;
        }
        startMapped.push_back(MsSince(start));
        if (round == 0) {
            auto g = desktoptest::GeometryOf(desktoptest::WindowNamed("Sunaro"));
            if (g) icon = *g;
        }
        const unsigned long bare = 0;  // Xvfb's root is black
        // The title band under the picture is never black.
        if (watch.WaitPixelChange(icon.x + icon.width / 2, icon.y + icon.height - 4, bare, 5000))
            startShown.push_back(MsSince(start));
        p.Signal(SIGTERM);
        p.WaitExit(5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // The long run: popups, then idle beside xclock.
    desktoptest::ProgramProcess program(o.program, args, folder, log);
    if (!watch.WaitMapped("Sunaro", 10000)) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long freshPeakKb = MemoryKb(program.pid(), "VmHWM:");
    const std::string iconCentre =
        std::to_string(icon.x + icon.width / 2) + " " + std::to_string(icon.y + icon.height / 2);
    std::vector<double> xdotoolMove, pressMapped, pressShown;
    for (int round = 0; round < o.rounds; ++round) {
        // What xdotool alone costs: a move over the bare root to its event.
        Xdotool("mousemove 500 400");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        watch.Drain();
        auto start = Clock::now();
        Xdotool("mousemove 501 400");
        if (watch.WaitPointerMotion(2000)) xdotoolMove.push_back(MsSince(start));

        Xdotool("mousemove " + iconCentre);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        watch.Drain();
        start = Clock::now();
        std::thread press([] { Xdotool("mousedown 3"); });
        const bool mapped = watch.WaitMapped("Sunaro = Mivel", 5000);
        const double mappedMs = MsSince(start);
        // The popup stands in the top right corner; its frame is not black.
        const bool shown = mapped && watch.WaitPixelChange(watch.width() - 4, 4, 0, 2000);
        const double shownMs = MsSince(start);
        press.join();
        if (mapped) pressMapped.push_back(mappedMs);
        if (shown) pressShown.push_back(shownMs);
        Xdotool("mouseup 3");
        watch.WaitGone(2000);
        std::this_thread::sleep_for(kPastDoubleClick);
    }
    // The same press given by the server's test extension: no process start
    // in between, the press is on its way when the clock starts.
    std::vector<double> fakeMapped, fakeShown;
    for (int round = 0; round < o.rounds; ++round) {
        Xdotool("mousemove " + iconCentre);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        watch.Drain();
        const auto start = Clock::now();
        watch.RightButton(true);
        // The map of a window is awaited without polling the server, then the
        // pixels: what the eye sees is the measure.
        if (watch.WaitAnyMap(5000)) {
            fakeMapped.push_back(MsSince(start));
            if (watch.WaitPixelChange(watch.width() - 4, 4, 0, 2000)) fakeShown.push_back(MsSince(start));
        }
        watch.RightButton(false);
        watch.WaitGone(2000);
        std::this_thread::sleep_for(kPastDoubleClick);
    }
    // The same presses on the bare client, away from Sunaro's windows.
    std::vector<double> bareMapped;
    {
        BareClient bare(480, 360);
        Xdotool("mousemove 500 380");
        for (int round = 0; round < o.rounds; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            watch.Drain();
            const auto start = Clock::now();
            watch.RightButton(true);
            if (watch.WaitAnyMap(5000)) bareMapped.push_back(MsSince(start));
            watch.RightButton(false);
            watch.WaitGone(2000);
        }
    }
    Xdotool("mousemove 500 400");

    desktoptest::ProgramProcess xclock("/usr/bin/xclock", {"-update", "1"}, folder, folder + "/xclock.log");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const CpuUse ourBefore = CpuOf(program.pid()), clockBefore = CpuOf(xclock.pid());
    std::this_thread::sleep_for(std::chrono::seconds(o.seconds));
    const CpuUse ourAfter = CpuOf(program.pid()), clockAfter = CpuOf(xclock.pid());
    const double perMinute = 60.0 / o.seconds;

    std::printf("desktop figures: Xvfb %dx%dx24, scale %d, %s, %d popup rounds, idle span %d s\n\n",
                1024 * o.scale, 768 * o.scale, o.scale, o.windowManager ? "openbox" : "no window manager",
                o.rounds, o.seconds);
    Row("figure", "measured", "goal");
    std::printf("|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(28, '-').c_str(),
                std::string(20, '-').c_str());
    Row("start-up to icon mapped (median of 5)", Fixed(Median(startMapped), "ms"), "");
    Row("start-up to icon on screen (median of 5)", Fixed(Median(startShown), "ms"), "");
    Row("xdotool alone: run to its pointer event", Fixed(Median(xdotoolMove), "ms"), "");
    Row("xdotool press to popup mapped (median)", Fixed(Median(pressMapped), "ms"), "");
    Row("xdotool press to popup mapped (largest)", Fixed(Largest(pressMapped), "ms"), "");
    Row("xdotool press to popup pixels (median)", Fixed(Median(pressShown), "ms"), "");
    Row("  less xdotool's own time (median)", Fixed(Median(pressShown) - Median(xdotoolMove), "ms"), "");
    Row("press (XTEST) to popup mapped (median)", Fixed(Median(fakeMapped), "ms"), "");
    Row("press (XTEST) to popup pixels (median)", Fixed(Median(fakeShown), "ms"), "<= 1 ms");
    Row("press (XTEST) to popup pixels (largest)", Fixed(Largest(fakeShown), "ms"), "");
    Row("  floor: a bare client's window mapped", Fixed(Median(bareMapped), "ms"), "");
    const double ourCpu = (ourAfter.statMs - ourBefore.statMs) * perMinute;
    const double clockCpu = (clockAfter.statMs - clockBefore.statMs) * perMinute;
    Row("idle CPU per minute, sunaro (utime+stime)", Fixed(ourCpu, "ms"), "<= xclock's");
    Row("idle CPU per minute, xclock -update 1", Fixed(clockCpu, "ms"), "");
    Row("idle CPU per minute, sunaro (schedstat)",
        Fixed((ourAfter.preciseMs - ourBefore.preciseMs) * perMinute, "ms"), "<= xclock's");
    Row("idle CPU per minute, xclock (schedstat)",
        Fixed((clockAfter.preciseMs - clockBefore.preciseMs) * perMinute, "ms"), "");
    Row("idle wakeups per minute, sunaro",
        std::to_string(static_cast<long>((ourAfter.switches - ourBefore.switches) * perMinute)), "");
    Row("idle wakeups per minute, xclock",
        std::to_string(static_cast<long>((clockAfter.switches - clockBefore.switches) * perMinute)), "");
    Row("peak resident memory at start, sunaro (VmHWM)", Fixed(freshPeakKb / 1024.0, "MB"), "<= 10 MB");
    Row("peak resident memory after popups (VmHWM)", Fixed(MemoryKb(program.pid(), "VmHWM:") / 1024.0, "MB"),
        "<= 10 MB");
    Row("peak resident memory, xclock (VmHWM)", Fixed(MemoryKb(xclock.pid(), "VmHWM:") / 1024.0, "MB"), "");
    Row("resident memory at the end, sunaro (VmRSS)", Fixed(MemoryKb(program.pid(), "VmRSS:") / 1024.0, "MB"),
        "");
    Row("resident memory at the end, xclock (VmRSS)", Fixed(MemoryKb(xclock.pid(), "VmRSS:") / 1024.0, "MB"),
        "");

    program.Signal(SIGTERM);
    program.WaitExit(5000);
    fs::remove_all(folder);
    return 0;
}
