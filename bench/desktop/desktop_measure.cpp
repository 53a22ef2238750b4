// desktop_measure: figures for the real program on its own Xvfb, printed as
// a table. Start-up: from the program's start to its icon's pixels on the
// screen, a first start ever (which writes the settings file) beside later
// ones, in turns. Press to pixels: the right button pressed through the server's test
// extension on the icon, to the popup's pixels read back from the screen,
// round by round beside a bare client of the same size in the same run: it
// draws a picture of the popup's size into shared memory, puts it into its
// window's background and maps the window on the same press (the floor: the
// server, the scheduler and the watching, with no work of Sunaro's); the
// first popup after the start beside the later ones; then the same press
// given by xdotool. Idle cost: CPU time and wakeups over a span (60 s by
// default) of the program beside `xclock -update 1`, both running at once;
// and both programs' peak resident memory, the program's after its popups.
//
// usage: desktop_measure PROGRAM GLYPH_FILE DICTIONARY [--worst] [--wm] [--scale N]
//                        [--seconds N] [--rounds N]
// --worst uses the worst dictionary the line format allows in place of
// DICTIONARY. The X connection here only watches and presses: it asks for
// map events on the root and reads pixels.
#include <signal.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>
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

#include "bench/worst_dictionary.h"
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
    // Waits for any window to be mapped; its place on the screen, if one was.
    std::optional<desktoptest::Geometry> WaitAnyMap(int timeoutMs) {
        xcb_window_t mapped = 0;
        WaitFor(timeoutMs, [&](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7F) != XCB_MAP_NOTIFY) return false;
            mapped = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
            return true;
        });
        if (!mapped) return std::nullopt;
        auto* g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, mapped), nullptr);
        if (!g) return std::nullopt;
        const desktoptest::Geometry at{g->x, g->y, g->width, g->height};
        std::free(g);
        return at;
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
    // The pointer moved to (x, y), as the X server's own input.
    void MoveTo(int x, int y) {
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(x),
                            static_cast<std::int16_t>(y), 0);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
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

// The floor of a press to a popup: a bare client of its own connection that,
// when the right button goes down on its small window, draws a picture of
// the popup's size into shared memory, has the server put it into its
// popup's background and maps the popup; and unmaps it when the button comes
// up. The popup is placed beforehand at the place and size asked for (Sunaro's
// popup of the same round), its window and pixmap kept from round to round.
class BareClient {
public:
    BareClient(int x, int y) : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_)) return;
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        const std::uint32_t target[] = {screen_->white_pixel, 1,
                                        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
        target_ = xcb_generate_id(x_);
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, target_, screen_->root, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), 40, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen_->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, target);
        xcb_map_window(x_, target_);
        gc_ = xcb_generate_id(x_);
        xcb_create_gc(x_, gc_, screen_->root, 0, nullptr);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        answer_ = std::thread([this] {
            while (xcb_generic_event_t* e = xcb_wait_for_event(x_)) {
                const int type = e->response_type & 0x7F;
                std::free(e);
                if (type == XCB_BUTTON_PRESS) Show();
                if (type == XCB_BUTTON_RELEASE && popup_) xcb_unmap_window(x_, popup_);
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
        Drop();
        if (pixels_) shmdt(pixels_);
        xcb_disconnect(x_);
    }
    bool ok() const { return pixels_ != nullptr || !xcb_connection_has_error(x_); }

    // The popup of the next press, at `g`; between presses only. Its window
    // and its pixmap, as large as the largest asked for, serve every press.
    bool Prepare(const desktoptest::Geometry& g) {
        const std::size_t pixels = static_cast<std::size_t>(g.width) * g.height;
        if (pixels > capacity_ && !Segment(pixels)) return false;
        at_ = g;
        if (!popup_) {
            popup_ = xcb_generate_id(x_);
            const std::uint32_t values[] = {1};
            xcb_create_window(x_, XCB_COPY_FROM_PARENT, popup_, screen_->root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                              values);
        }
        if (g.width > pixmapWidth_ || g.height > pixmapHeight_) {
            if (pixmap_) xcb_free_pixmap(x_, pixmap_);
            pixmapWidth_ = std::max(pixmapWidth_, g.width);
            pixmapHeight_ = std::max(pixmapHeight_, g.height);
            pixmap_ = xcb_generate_id(x_);
            xcb_create_pixmap(x_, screen_->root_depth, pixmap_, screen_->root,
                              static_cast<std::uint16_t>(pixmapWidth_),
                              static_cast<std::uint16_t>(pixmapHeight_));
            xcb_change_window_attributes(x_, popup_, XCB_CW_BACK_PIXMAP, &pixmap_);
        }
        const std::uint32_t place[] = {static_cast<std::uint32_t>(g.x), static_cast<std::uint32_t>(g.y),
                                       static_cast<std::uint32_t>(g.width),
                                       static_cast<std::uint32_t>(g.height)};
        xcb_configure_window(
            x_, popup_,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
            place);
        std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        ++picture_;
        return true;
    }

private:
    bool Segment(std::size_t pixels) {
        if (pixels_) {
            xcb_shm_detach(x_, segment_);
            shmdt(pixels_);
            pixels_ = nullptr;
        }
        const int id = shmget(IPC_PRIVATE, pixels * 4, IPC_CREAT | 0600);
        if (id < 0) return false;
        void* at = shmat(id, nullptr, 0);
        segment_ = xcb_generate_id(x_);
        xcb_generic_error_t* error =
            at != reinterpret_cast<void*>(-1)
                ? xcb_request_check(x_,
                                    xcb_shm_attach_checked(x_, segment_, static_cast<std::uint32_t>(id), 1))
                : nullptr;
        shmctl(id, IPC_RMID, nullptr);
        if (at == reinterpret_cast<void*>(-1) || error) {
            std::free(error);
            return false;
        }
        pixels_ = static_cast<std::uint32_t*>(at);
        capacity_ = pixels;
        return true;
    }
    void Drop() {
        if (popup_) xcb_destroy_window(x_, popup_);
        if (pixmap_) xcb_free_pixmap(x_, pixmap_);
        popup_ = pixmap_ = 0;
        pixmapWidth_ = pixmapHeight_ = 0;
    }
    // The picture drawn, put and shown: a grey of its own each time.
    void Show() {
        if (!popup_ || !pixels_) return;
        const std::uint32_t grey = 0x808080u + (picture_ % 2) * 0x404040u;
        std::fill_n(pixels_, static_cast<std::size_t>(at_.width) * at_.height, grey);
        const auto w = static_cast<std::uint16_t>(at_.width), h = static_cast<std::uint16_t>(at_.height);
        xcb_shm_put_image(x_, pixmap_, gc_, w, h, 0, 0, w, h, 0, 0, screen_->root_depth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
        xcb_map_window(x_, popup_);
    }

    xcb_connection_t* x_;
    const xcb_screen_t* screen_ = nullptr;
    xcb_window_t target_ = 0;
    xcb_gcontext_t gc_ = 0;
    xcb_window_t popup_ = 0;
    xcb_pixmap_t pixmap_ = 0;
    int pixmapWidth_ = 0;
    int pixmapHeight_ = 0;
    desktoptest::Geometry at_{};
    xcb_shm_seg_t segment_ = 0;
    std::uint32_t* pixels_ = nullptr;
    std::size_t capacity_ = 0;
    unsigned picture_ = 0;
    std::thread answer_;
};

struct Options {
    std::string program;
    std::string glyphs;
    std::string dictionary;
    bool worst = false;
    bool windowManager = false;
    int seconds = 60;
    int rounds = 90;
    int scale = 1;
};

// A working folder with the dictionary and the glyph file, and a Windows
// directory of its own; short, for the program's 128-byte paths.
std::string MakeFolder(const Options& o) {
    char folder[] = "/tmp/sunaro-measure-XXXXXX";
    if (!mkdtemp(folder)) return {};
    fs::create_directories(std::string(folder) + "/windir");
    const std::string dictionary = std::string(folder) + "/sunaro.snr";
    if (o.worst)
        std::ofstream(dictionary, std::ios::binary) << bench::WorstDictionaryText();
    else
        fs::copy_file(o.dictionary, dictionary);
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

double Ratio(double a, double b) {
    return b > 0 ? a / b : -1;
}
double Quartile(std::vector<double> v, int q) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() * q / 4];
}

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--wm") {
            o.windowManager = true;
        } else if (a == "--worst") {
            o.worst = true;
        } else if (a == "--seconds" && i + 1 < argc) {
            o.seconds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--scale" && i + 1 < argc) {
            o.scale = std::clamp(std::atoi(argv[++i]), 1, 4);
        } else if (a == "--rounds" && i + 1 < argc) {
            o.rounds = std::max(2, std::atoi(argv[++i]));
        } else {
            operands.push_back(a);
        }
    }
    if (operands.size() != 3) {
        std::fprintf(stderr,
                     "usage: desktop_measure PROGRAM GLYPH_FILE DICTIONARY [--worst] [--wm] [--scale N] "
                     "[--seconds N] [--rounds N]\n");
        return 2;
    }
    o.program = operands[0];
    o.glyphs = operands[1];
    o.dictionary = operands[2];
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
    // bare root to the icon's picture. After a first round that warms the
    // server up, a first start ever (an empty Windows directory of its own,
    // where it writes the settings file) and a later one (the kept folder)
    // take turns.
    std::vector<double> startMapped, firstStarts, laterStarts;
    desktoptest::Geometry icon;
    const std::string windir = folder + "/windir";
    for (int round = 0; round < 9; ++round) {
        const bool first = round % 2 == 1;
        const std::string own = first ? folder + "/windir-" + std::to_string(round) : windir;
        fs::create_directories(own);
        setenv("SUNARO_WINDIR", own.c_str(), 1);
        watch.Drain();
        const auto start = Clock::now();
        desktoptest::ProgramProcess p(o.program, args, folder, log);
        if (!watch.WaitMapped("Sunaro", 10000)) {
            std::fprintf(stderr, "desktop_measure: the icon did not appear; see %s\n", log.c_str());
            return 1;
        }
        if (round > 0) startMapped.push_back(MsSince(start));
        if (round == 0) {
            auto g = desktoptest::GeometryOf(desktoptest::WindowNamed("Sunaro"));
            if (g) icon = *g;
        }
        const unsigned long bare = 0;  // Xvfb's root is black
        // The title band under the picture is never black.
        if (watch.WaitPixelChange(icon.x + icon.width / 2, icon.y + icon.height - 4, bare, 5000) && round > 0)
            (first ? firstStarts : laterStarts).push_back(MsSince(start));
        p.Signal(SIGTERM);
        p.WaitExit(5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    setenv("SUNARO_WINDIR", windir.c_str(), 1);
    const double firstStart = Median(firstStarts);

    // The long run: popups, then idle beside xclock.
    desktoptest::ProgramProcess program(o.program, args, folder, log);
    if (!watch.WaitMapped("Sunaro", 10000)) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long freshPeakKb = MemoryKb(program.pid(), "VmHWM:");
    const int iconX = icon.x + icon.width / 2, iconY = icon.y + icon.height / 2;

    // The press given by the server's test extension, on Sunaro's icon and
    // then on the bare client, round by round: the press is on its way when
    // the clock starts, and the pixels are read back from the screen.
    BareClient bare(480, 360);
    std::vector<double> ours, floor, ratios, oursMapped, floorMapped;
    double firstPopup = -1;
    int popups = 0;
    for (int round = 0; round < o.rounds; ++round) {
        watch.MoveTo(iconX, iconY);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        watch.Drain();
        auto start = Clock::now();
        watch.RightButton(true);
        const auto popup = watch.WaitAnyMap(5000);
        const double mappedMs = MsSince(start);
        // A point of the title bar, never black (the border is).
        const int px = popup ? popup->x + popup->width - 4 * o.scale : 0,
                  py = popup ? popup->y + 4 * o.scale : 0;
        const bool shown = popup && watch.WaitPixelChange(px, py, 0, 2000);
        const double ms = MsSince(start);
        const auto pressed = start;
        watch.RightButton(false);
        watch.WaitGone(2000);
        if (!shown) continue;
        ++popups;
        if (round == 0) {
            firstPopup = ms;
        } else {
            ours.push_back(ms);
            oursMapped.push_back(mappedMs);
        }
        if (!bare.Prepare(*popup)) continue;
        watch.MoveTo(500, 380);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        watch.Drain();
        start = Clock::now();
        watch.RightButton(true);
        const bool bareMapped = watch.WaitAnyMap(5000).has_value();
        const double bareMappedMs = MsSince(start);
        const bool bareShown = bareMapped && watch.WaitPixelChange(px, py, 0, 2000);
        const double bareMs = MsSince(start);
        watch.RightButton(false);
        watch.WaitGone(2000);
        if (bareShown && round > 0) {
            floor.push_back(bareMs);
            floorMapped.push_back(bareMappedMs);
            ratios.push_back(ms / bareMs);
        }
        std::this_thread::sleep_until(pressed + kPastDoubleClick);
    }

    // The same press given by xdotool, a process started in between.
    const std::string iconCentre = std::to_string(iconX) + " " + std::to_string(iconY);
    std::vector<double> xdotoolMove, pressShown;
    for (int round = 0; round < 10; ++round) {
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
        const auto popup = watch.WaitAnyMap(5000);
        const bool shown = popup && watch.WaitPixelChange(popup->x + popup->width - 4 * o.scale,
                                                          popup->y + 4 * o.scale, 0, 2000);
        const double shownMs = MsSince(start);
        press.join();
        if (shown) {
            pressShown.push_back(shownMs);
            ++popups;
        }
        Xdotool("mouseup 3");
        watch.WaitGone(2000);
        std::this_thread::sleep_for(kPastDoubleClick);
    }
    Xdotool("mousemove 500 400");
    const long popupsPeakKb = MemoryKb(program.pid(), "VmHWM:");

    desktoptest::ProgramProcess xclock("/usr/bin/xclock", {"-update", "1"}, folder, folder + "/xclock.log");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const CpuUse ourBefore = CpuOf(program.pid()), clockBefore = CpuOf(xclock.pid());
    std::this_thread::sleep_for(std::chrono::seconds(o.seconds));
    const CpuUse ourAfter = CpuOf(program.pid()), clockAfter = CpuOf(xclock.pid());
    const double perMinute = 60.0 / o.seconds;
    const long clockPeakKb = MemoryKb(xclock.pid(), "VmHWM:");

    std::printf("desktop figures: Xvfb %dx%dx24, scale %d, %s, %s dictionary, %d popups, idle span %d s\n\n",
                1024 * o.scale, 768 * o.scale, o.scale, o.windowManager ? "openbox" : "no window manager",
                o.worst ? "the worst" : "the given", popups, o.seconds);
    Row("figure", "measured", "goal");
    std::printf("|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(28, '-').c_str(),
                std::string(20, '-').c_str());
    Row("start-up to icon mapped (median)", Fixed(Median(startMapped), "ms"), "");
    Row("start-up to icon on screen, later (median)", Fixed(Median(laterStarts), "ms"), "");
    Row("start-up to icon on screen, a first (median)", Fixed(firstStart, "ms"), "");
    Row("  first start / later start", Fixed(Ratio(firstStart, Median(laterStarts)), "x"), "<= 2 x");
    Row("press (XTEST) to popup mapped (median)", Fixed(Median(oursMapped), "ms"), "");
    Row("  bare shm client, same size (median)", Fixed(Median(floorMapped), "ms"), "");
    Row("press (XTEST) to popup pixels (median)", Fixed(Median(ours), "ms"), "");
    Row("  bare shm client, same size (median)", Fixed(Median(floor), "ms"), "");
    Row("  sunaro / bare, round by round (median)", Fixed(Median(ratios), "x"), "<= 1.5 x");
    Row("  sunaro / bare (quartiles)",
        Fixed(Quartile(ratios, 1), "-") + " " + Fixed(Quartile(ratios, 3), "x"), "");
    Row("press (XTEST) to popup pixels (largest)", Fixed(Largest(ours), "ms"), "");
    Row("the first popup after the start", Fixed(firstPopup, "ms"), "");
    Row("  first popup / later popups", Fixed(Ratio(firstPopup, Median(ours)), "x"), "<= 2 x");
    Row("xdotool alone: run to its pointer event", Fixed(Median(xdotoolMove), "ms"), "");
    Row("xdotool press to popup pixels (median)", Fixed(Median(pressShown), "ms"), "");
    Row("  less xdotool's own time (median)", Fixed(Median(pressShown) - Median(xdotoolMove), "ms"), "");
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
    Row("peak resident memory at start, sunaro (VmHWM)", Fixed(freshPeakKb / 1024.0, "MB"), "");
    Row("peak resident memory after popups (VmHWM)", Fixed(popupsPeakKb / 1024.0, "MB"), "");
    Row("peak resident memory, xclock (VmHWM)", Fixed(clockPeakKb / 1024.0, "MB"), "");
    Row("  sunaro after popups / xclock",
        Fixed(Ratio(static_cast<double>(popupsPeakKb), static_cast<double>(clockPeakKb)), "x"),
        o.scale <= 2 ? "<= 1 x" : "<= 1.5 x");
    Row("resident memory at the end, sunaro (VmRSS)", Fixed(MemoryKb(program.pid(), "VmRSS:") / 1024.0, "MB"),
        "");
    Row("resident memory at the end, xclock (VmRSS)", Fixed(MemoryKb(xclock.pid(), "VmRSS:") / 1024.0, "MB"),
        "");

    program.Signal(SIGTERM);
    program.WaitExit(5000);
    fs::remove_all(folder);
    return 0;
}
