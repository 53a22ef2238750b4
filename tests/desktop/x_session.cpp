/*
 * Runs a separate X server for desktop tests, adds the window manager, panel or desktop program
 * that the chosen setup asks for, and lets tests look at the result. Start launches these in order
 * of dependence and waits for a visible sign of each before going on, while the destructor takes
 * them down again. DISPLAY, set for the whole process by Start, is how the later programs and the
 * query functions find the server, so they talk to the session started last. Window queries run X
 * command-line tools through RunCommand and parse their text; pixel reads and the window manager
 * probe speak xcb directly.
 */
#include "desktop/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

namespace desktoptest {
namespace {

// A program of the session; with `home`, the desktop programs' own: their
// settings and sockets in that folder, their session bus at `bus`.
pid_t Spawn(std::vector<std::string> args, int keepFd = -1, const std::string& home = "",
            const std::string& bus = "") {
    const pid_t pid = fork();
    // The parent gets the child's id, or -1 when fork failed; Stop ignores -1, so callers store
    // the result unchecked.
    if (pid != 0) return pid;
    if (!home.empty()) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        // With these unset, programs fall back to the default folders under the new HOME.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) unsetenv(name);
        if (bus.empty())
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // The kept descriptor retains its number, because the program is told that number in its
    // arguments. Closing the rest keeps the child from holding open pipes or X connections of the
    // test process.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    // The pointers lead into the strings of args, which must stay untouched until execvp.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
    // from the parent; 127 is the shell's status for a command not found.
    _exit(127);
}

// Asks the program to end, then blocks until it has, which also reaps it. The guard matters
// because kill treats 0 as the caller's process group and -1 as every process it may signal.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Reads up to a newline, a byte at a time so that nothing after it is consumed. The timeout
// applies to each wait for a byte, not to the whole line. On timeout or end of file the text so
// far is returned, which is empty if the program wrote nothing.
std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0) {
        char c;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

// openbox names itself before it has finished starting, and may drop a map
// request that comes in between: a probe window shows when new windows are
// taken in (reparented into a frame).
bool WindowManagerManages() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        // Even a failed connection must be handed back to xcb.
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t probe = xcb_generate_id(c);
    // Structure events selected on the probe itself include its reparenting, so no event mask on
    // the root is needed.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    bool managed = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!managed && std::chrono::steady_clock::now() < until) {
        // A map the window manager dropped is asked again when a tenth of a
        // second passes with no reparenting.
        xcb_unmap_window(c, probe);
        xcb_map_window(c, probe);
        xcb_flush(c);
        const auto retry = std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
        while (xcb_generic_event_t* e = NextEvent(c, retry)) {
            // The top bit only marks events sent by another client; the mask removes it before the
            // type is compared.
            managed = (e->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
            std::free(e);
            if (managed) break;
        }
    }
    xcb_destroy_window(c, probe);
    xcb_disconnect(c);
    return managed;
}

}  // namespace

const char* Name(Desktop d) {
    switch (d) {
        case Desktop::Bare:
            return "NoWindowManager";
        case Desktop::Openbox:
            return "Openbox";
        case Desktop::OpenboxWithPanel:
            return "OpenboxWithPanel";
        case Desktop::XfwmWithXfdesktop:
            return "XfwmWithXfdesktop";
        case Desktop::OpenboxWithPcmanfm:
            return "OpenboxWithPcmanfm";
    }
    return "";
}

// The shell looks the name up without running the program; status 0 means it was found.
bool HaveProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// On failure this fills in error and returns null; the half-built session is then destroyed, and
// its destructor stops whatever had been stored by then. Each process id is therefore stored as
// soon as it is known.
std::unique_ptr<XSession> XSession::Start(const SessionOptions& options, std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) {
        *error = "no pipe";
        return nullptr;
    }
    std::unique_ptr<XSession> s(new XSession);
    s->width_ = options.width;
    s->height_ = options.height;
    const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    // With -displayfd the server picks a free display number itself and writes it to the pipe once
    // it is ready. -noreset keeps it from resetting when its last client leaves, as the probe
    // connection may be.
    s->server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                        "tcp", "-noreset"},
                       fds[1]);
    // Once this copy is closed, only the child holds the write end, so a server that dies early
    // ends the read at once instead of after ten seconds.
    close(fds[1]);
    const std::string number = ReadLine(fds[0], 10000);
    close(fds[0]);
    if (number.empty()) {
        *error = "Xvfb did not start";
        return nullptr;
    }
    // Must come before any other program or xcb_connect, since both take the display from here. A
    // line reading 7 gives ":7".
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    if (options.desktop == Desktop::Bare) return s;
    s->desktop_ = options.desktop;
    const bool xfce = options.desktop == Desktop::XfwmWithXfdesktop;
    const bool drawsDesktop = xfce || options.desktop == Desktop::OpenboxWithPcmanfm;
    // Comes before the window manager because xfwm4 is given the home folder and bus made here.
    if (drawsDesktop && !s->StartDesktopSession(error)) return nullptr;
    s->windowManager_ =
        xfce ? Spawn({"xfwm4", "--compositor=off", "--sm-client-disable"}, -1, s->home_, s->bus_)
             : Spawn({"openbox", "--sm-disable"});
    if (!WindowManagerManages()) {
        *error = xfce ? "xfwm4 did not start" : "openbox did not start";
        return nullptr;
    }
    // The panel waits for the window manager, which publishes the work area that StartPanel
    // watches.
    if (options.desktop == Desktop::OpenboxWithPanel && !s->StartPanel()) {
        *error = "tint2 did not take its place";
        return nullptr;
    }
    if (drawsDesktop && !s->StartDesktopWindow()) {
        *error = xfce ? "xfdesktop drew no desktop" : "pcmanfm drew no desktop";
        return nullptr;
    }
    return s;
}

bool XSession::StartDesktopSession(std::string* error) {
    // A writable array, since mkdtemp replaces the X's in place.
    char home[] = "/tmp/sunaro-desktop-home-XXXXXX";
    if (!mkdtemp(home)) {
        *error = "no folder for the desktop programs";
        return false;
    }
    home_ = home;
    // A session bus of their own, so that they wait on no other and meet no
    // other session's programs.
    int fds[2];
    if (pipe(fds) != 0) {
        *error = "no pipe";
        return false;
    }
    // --nofork keeps the daemon as the direct child, so the stored id is the one to stop later. It
    // prints its address to the pipe.
    busDaemon_ =
        Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(fds[1])}, fds[1]);
    close(fds[1]);
    bus_ = ReadLine(fds[0], 10000);
    close(fds[0]);
    if (bus_.empty()) {
        *error = "dbus-daemon did not start";
        return false;
    }
    return true;
}

void XSession::KillServer() {
    if (server_ <= 0) return;
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    // Makes a second call and the destructor skip a process that has already been reaped.
    server_ = -1;
}

// The class search may return several windows of the program, so the first one whose type is
// desktop is taken. 0 means there is none.
unsigned long XSession::DesktopWindow() const {
    const char* name = desktop_ == Desktop::XfwmWithXfdesktop ? "xfdesktop" : "pcmanfm";
    auto out = RunCommand(std::string("xdotool search --onlyvisible --class ") + name + " 2>/dev/null");
    if (!out) return 0;
    std::istringstream ids(*out);
    unsigned long id = 0;
    while (ids >> id)
        if (Property(id, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DESKTOP") != std::string::npos)
            return id;
    return 0;
}

bool XSession::StartDesktopWindow() {
    desktopWindow_ = desktop_ == Desktop::XfwmWithXfdesktop
                         ? Spawn({"xfdesktop", "--sm-client-disable"}, -1, home_, bus_)
                         : Spawn({"pcmanfm", "--desktop"}, -1, home_, bus_);
    return Eventually([&] { return DesktopWindow() != 0; }, 20000);
}

bool XSession::StopDesktopWindow() {
    Stop(desktopWindow_);
    desktopWindow_ = -1;
    return Eventually([&] { return DesktopWindow() == 0; });
}

bool XSession::StartPanel() {
    panel_ = Spawn({"tint2", "-c", "/etc/xdg/tint2/tint2rc"});
    // The work area lists x, y, width and height for each desktop, so index 3 is the first
    // desktop's height. With a 30-pixel panel on a 768-pixel screen it drops to 738, which shows
    // that the panel's space is reserved.
    return Eventually([&] {
        auto area = RootNumbers("_NET_WORKAREA");
        return area && area->size() >= 4 && (*area)[3] < height_;
    });
}

bool XSession::StopPanel() {
    Stop(panel_);
    panel_ = -1;
    // The panel is gone for the tests only when the work area has its full height back.
    return Eventually([&] {
        auto area = RootNumbers("_NET_WORKAREA");
        return area && area->size() >= 4 && (*area)[3] == height_;
    });
}

// Programs that draw go before the server they are connected to, and the bus goes after its users.
// The folder is removed last, when the programs stopped here can no longer write to it.
XSession::~XSession() {
    Stop(desktopWindow_);
    Stop(panel_);
    Stop(windowManager_);
    Stop(server_);
    Stop(busDaemon_);
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
}

namespace {

// `text` inside single quotes for sh: each ' becomes '\''.
std::string Quoted(const std::string& text) {
    // Returns only the inside; the caller adds the outer quotes. For it's the result is it'\''s:
    // close the quote, add an escaped one, open again.
    std::string out;
    for (char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

xcb_generic_event_t* NextEvent(xcb_connection_t* c, std::chrono::steady_clock::time_point until) {
    for (;;) {
        // The queue is checked before waiting, because xcb may already have read an event off the
        // socket, and poll would then not wake for it. The caller frees the event.
        if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c)) return nullptr;
        // Woken by the event itself.
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        // The cast rounds down, so 5.7 ms left becomes 5; the added one makes the wait reach the
        // deadline instead of ending just short of it.
        poll(&p, 1, static_cast<int>(left.count()) + 1);
    }
}

// The condition is tried before the clock is read, so it runs at least once even with a timeout of
// 0. The deadline is checked only between tries, so a slow condition can run past it.
bool Eventually(const std::function<bool()>& done, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::optional<std::vector<long>> RootNumbers(const std::string& name) {
    auto out = RunCommand("xprop -root -notype " + name + " 2>/dev/null");
    if (!out) return std::nullopt;
    // Numbers follow '='; window lists ("window id # 0x600028, ...") '#'.
    const auto eq = out->find_first_of("=#");
    // A property that is not set prints neither sign, which gives no value rather than an empty
    // list.
    if (eq == std::string::npos) return std::nullopt;
    std::vector<long> values;
    // Base 0 in strtol takes decimal and hex alike and skips the space after a comma: " 0x600028"
    // becomes 6291496.
    std::istringstream in(out->substr(eq + 1));
    std::string item;
    while (std::getline(in, item, ',')) values.push_back(std::strtol(item.c_str(), nullptr, 0));
    return values;
}

std::string Property(unsigned long window, const std::string& name) {
    auto out = RunCommand("xprop -id " + std::to_string(window) + " -notype " + name + " 2>/dev/null");
    if (!out || out->find("not found") != std::string::npos || out->find("no such atom") != std::string::npos)
        return {};
    // The text after the sign is returned as printed, with its leading space and line end, so
    // callers should search in it rather than compare it whole.
    const auto eq = out->find_first_of("=:");
    return eq == std::string::npos ? std::string() : out->substr(eq + 1);
}

std::optional<std::string> RunCommand(const std::string& command) {
    // No tool may hang a test: each command gets 20 seconds.
    const std::string bounded = "timeout 20 sh -c '" + Quoted(command) + "'";
    FILE* p = popen(bounded.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    // Any nonzero status discards the output, including that of timeout when it cuts a command
    // off.
    if (pclose(p) != 0) return std::nullopt;
    return out;
}

unsigned long WindowNamed(const std::string& title) {
    // xdotool matches names as regular expressions; the anchors demand the whole title, and
    // characters special in a pattern keep that meaning.
    auto out = RunCommand("xdotool search --name '^" + title + "$' 2>/dev/null");
    if (!out) return 0;
    std::istringstream lines(*out);
    unsigned long id = 0, more = 0;
    // A second match also gives 0, so an ambiguous title is never resolved to an arbitrary window.
    if (!(lines >> id) || (lines >> more)) return 0;
    return id;
}

std::optional<Geometry> GeometryOf(unsigned long window) {
    auto out = RunCommand("xdotool getwindowgeometry --shell " + std::to_string(window));
    if (!out) return std::nullopt;
    Geometry g;
    std::istringstream lines(*out);
    std::string line;
    // Each line has the form KEY=VALUE: WIDTH=640 splits into WIDTH and 640. Other keys are passed
    // over.
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
    }
    return g;
}

bool Viewable(unsigned long window) {
    auto out = RunCommand("xwininfo -id " + std::to_string(window) + " 2>/dev/null");
    // X reports a window as viewable only if it and all its ancestors are mapped; being covered by
    // another window does not matter.
    return out && out->find("IsViewable") != std::string::npos;
}

unsigned long ParentOf(unsigned long window) {
    auto out = RunCommand("xwininfo -children -id " + std::to_string(window) + " 2>/dev/null");
    const auto at = out ? out->find("Parent window id: ") : std::string::npos;
    // 18 is the length of the searched label. Parsing in base 16 accepts the 0x prefix and stops
    // at the space after the id, so "0x2a7 (" gives 679.
    return at == std::string::npos ? 0 : std::stoul(out->substr(at + 18), nullptr, 16);
}

unsigned long FocusWindow() {
    auto out = RunCommand("xdotool getwindowfocus 2>/dev/null");
    return out ? std::stoul(*out) : 0;
}

std::vector<unsigned long> VisibleWindows(const std::string& namePattern) {
    std::vector<unsigned long> windows;
    // The pattern is not anchored, so unlike in WindowNamed a part of the title is enough, and
    // every match is returned.
    auto out = RunCommand("xdotool search --onlyvisible --name '" + namePattern + "' 2>/dev/null");
    if (!out) return windows;
    std::istringstream lines(*out);
    unsigned long id = 0;
    while (lines >> id) windows.push_back(id);
    return windows;
}

unsigned RootPixel(xcb_connection_t* c, int x, int y) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // An image of the root includes the visible windows on top of it, so this is the colour seen
    // on screen.
    auto* image =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x),
                                          static_cast<std::int16_t>(y), 1, 1, ~0u),
                            nullptr);
    if (!image) return 0;
    // The server's 24-bit screen stores a pixel in 32 bits; the mask drops the unused top byte, so
    // 0xFF336699 becomes 0x336699. A failed request returns 0, the same as black.
    const unsigned p = *reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image)) & 0xFFFFFF;
    std::free(image);
    return p;
}

// Opens a connection for this one read; no value means the server could not be reached.
std::optional<unsigned> ScreenPixel(int x, int y) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::optional<unsigned> pixel;
    if (!xcb_connection_has_error(c)) pixel = RootPixel(c, x, y);
    xcb_disconnect(c);
    return pixel;
}

bool Screenshot(const std::string& pngPath) {
    // The shell reports the status of the last command in a pipe, so the result is that of
    // convert.
    return RunCommand("xwd -root -silent | convert xwd:- png:'" + pngPath + "'").has_value();
}

}  // namespace desktoptest
