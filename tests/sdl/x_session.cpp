/*
 * Runs Xvfb and, on request, openbox as child processes, and answers questions about the screen by
 * running command-line tools and parsing what they print. XSession::Start comes first, because the
 * tools find the server through the DISPLAY it sets. The query helpers go through Run, whose
 * nullopt they turn into 0, an empty list, nullopt or false. Destroying the session stops the
 * children.
 */
#include "sdl/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

namespace sdltest {
namespace {

// The parent gets the child's pid, or -1 when fork fails, which Stop ignores. The child never
// returns from here: it becomes the program or exits.
pid_t Spawn(std::vector<std::string> args, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Closes what the child inherited, such as the read end of the pipe, but keeps the descriptor
    // that Xvfb is to write to.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and the stdio buffers copied from the parent, which exit would
    // run and flush a second time.
    _exit(127);
}

void Stop(pid_t pid) {
    // For kill, 0 means the caller's own process group and -1 every process it may signal, so a
    // child that was never started must stop here.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The timeout holds for each byte, not for the whole line. A timeout or end of file returns what
// has come so far, so an empty result means that nothing did.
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

}  // namespace

bool HaveProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::unique_ptr<XSession> XSession::Start(bool windowManager, std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) {
        *error = "no pipe";
        return nullptr;
    }
    std::unique_ptr<XSession> s(new XSession);
    s->server_ = Spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        fds[1]);
    // With the parent's write end closed, an Xvfb that dies gives end of file at once; otherwise
    // ReadLine would wait out its ten seconds.
    close(fds[1]);
    const std::string number = ReadLine(fds[0], 10000);
    close(fds[0]);
    if (number.empty()) {
        *error = "Xvfb did not start";
        return nullptr;
    }
    s->display_ = ":" + number;
    // Children started from now on inherit this. WAYLAND_DISPLAY goes so that a toolkit does not
    // choose the user's Wayland desktop over this server.
    setenv("DISPLAY", s->display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    if (windowManager) {
        s->windowManager_ = Spawn({"openbox", "--sm-disable"});
        // openbox is ready once the root window names its check window. 200 tries with 50 ms
        // between them give it at least ten seconds.
        for (int i = 0; i < 200; ++i) {
            auto out = Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
            if (out && out->find("window id") != std::string::npos) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        *error = "openbox did not start";
        return nullptr;
    }
    return s;
}

XSession::~XSession() {
    // The window manager is a client of the server, so it is stopped first.
    Stop(windowManager_);
    Stop(server_);
}

namespace {

// `text` inside single quotes for sh: each ' becomes '\''.
std::string Quoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\'') {
            // Close the quotes, add an escaped quote, open them again: it's becomes it'\''s.
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> Run(const std::string& command) {
    // No tool may hang a test: each command gets 20 seconds.
    const std::string bounded = "timeout 20 sh -c '" + Quoted(command) + "'";
    // popen's own shell undoes the quoting, so the inner sh gets the command unchanged and timeout
    // covers a whole pipeline.
    FILE* p = popen(bounded.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    // Any status but 0, a timeout included, discards the output. For a pipeline the status is that
    // of its last command.
    if (pclose(p) != 0) return std::nullopt;
    return out;
}

unsigned long WindowNamed(const std::string& title) {
    auto out = Run("xdotool search --name '^" + title + "$' 2>/dev/null");
    if (!out) return 0;
    std::istringstream lines(*out);
    unsigned long id = 0, more = 0;
    // A second number means that several windows match, which counts as not found.
    if (!(lines >> id) || (lines >> more)) return 0;
    return id;
}

std::optional<Geometry> GeometryOf(unsigned long window) {
    auto out = Run("xdotool getwindowgeometry --shell " + std::to_string(window));
    if (!out) return std::nullopt;
    Geometry g;
    std::istringstream lines(*out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        // The tool prints lines such as WIDTH=184. Other keys are ignored, and a key that does not
        // appear leaves its field 0.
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

std::vector<unsigned long> VisibleWindows() {
    std::vector<unsigned long> windows;
    // The empty pattern matches every window, named or not.
    auto out = Run("xdotool search --onlyvisible --name '' 2>/dev/null");
    if (!out) return windows;
    std::istringstream lines(*out);
    unsigned long id = 0;
    while (lines >> id) windows.push_back(id);
    return windows;
}

std::optional<unsigned> ScreenPixel(int x, int y) {
    auto out = Run("xwd -root -silent | convert xwd:- -format '%[hex:p{" + std::to_string(x) + "," +
                   std::to_string(y) + "}]' info:");
    if (!out || out->empty()) return std::nullopt;
    // Only the first six hex digits are used, so an alpha value after them does not change the
    // colour.
    return static_cast<unsigned>(std::stoul(out->substr(0, 6), nullptr, 16));
}

bool Screenshot(const std::string& pngPath) {
    return Run("xwd -root -silent | convert xwd:- png:'" + pngPath + "'").has_value();
}

}  // namespace sdltest
