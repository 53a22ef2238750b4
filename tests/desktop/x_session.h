// A private X server for desktop tests: Xvfb at depth 24 on a free display
// (found by Xvfb itself through -displayfd), with no window manager, with
// openbox, or with openbox and a tint2 panel along the bottom; and small
// helpers to run xdotool and friends against it.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktoptest {

bool HaveProgram(const char* name);

// The last two draw the desktop in a window of their own (xfdesktop under
// xfwm4, pcmanfm under openbox, as Xfce and LXDE do).
enum class Desktop { Bare, Openbox, OpenboxWithPanel, XfwmWithXfdesktop, OpenboxWithPcmanfm };

// The desktop's name in a test's name.
const char* Name(Desktop d);

struct SessionOptions {
    Desktop desktop = Desktop::Bare;
    int width = 1024;
    int height = 768;
};

class XSession {
public:
    // Starts the server (and its window manager and panel, each running once
    // this returns) and sets DISPLAY for this process and its children; null
    // with a reason when it cannot.
    static std::unique_ptr<XSession> Start(const SessionOptions& options, std::string* error);
    ~XSession();

    // Ends the panel and waits until the work area is the whole screen again.
    bool StopPanel();
    // Starts the panel and waits until it has taken its part of the screen.
    bool StartPanel();
    // Ends the desktop-drawing program and waits until its window is gone;
    // starts it again and waits until its window is mapped.
    bool StopDesktopWindow();
    bool StartDesktopWindow();
    // Ends the X server at once (SIGKILL), as a crash would.
    void KillServer();
    // The desktop-drawing program's window, 0 when there is none.
    unsigned long DesktopWindow() const;

private:
    XSession() = default;
    // The desktop programs' own folder and session bus.
    bool StartDesktopSession(std::string* error);
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    pid_t panel_ = -1;
    pid_t desktopWindow_ = -1;
    Desktop desktop_ = Desktop::Bare;
    pid_t busDaemon_ = -1;
    std::string home_;  // the desktop programs' own settings
    std::string bus_;   // and their session bus's address
    int width_ = 0;
    int height_ = 0;
};

// Polls until `done` holds, at most `timeoutMs`; the bound only keeps a
// broken run from hanging.
bool Eventually(const std::function<bool()>& done, int timeoutMs = 10000);

// The numbers of a root property ("_NET_WORKAREA", "_NET_CURRENT_DESKTOP"),
// or nullopt when it is not set.
std::optional<std::vector<long>> RootNumbers(const std::string& name);
// A window property as xprop prints it ("" when it is not set).
std::string Property(unsigned long window, const std::string& name);

// Runs a shell command; its standard output, or nullopt when it fails.
std::optional<std::string> RunCommand(const std::string& command);

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};
// The one window whose title is exactly `title`, or 0 (none or several).
unsigned long WindowNamed(const std::string& title);
std::optional<Geometry> GeometryOf(unsigned long window);
// Mapped with all its ancestors: on the screen, or under other windows. A
// window manager may report a new window's place before it is.
bool Viewable(unsigned long window);
// The window's parent (a window manager's frame, or the root); 0 when gone.
unsigned long ParentOf(unsigned long window);
// The window with the X input focus; 0 when none has it or it follows the
// pointer.
unsigned long FocusWindow();
// The mapped windows whose titles match `namePattern` (a regular
// expression; the empty one matches every window, named or not), in
// xdotool's order.
std::vector<unsigned long> VisibleWindows(const std::string& namePattern = "");
// The colour 0xRRGGBB of one pixel of the first screen's root, read through
// a client's own connection (0 when it cannot be read).
unsigned RootPixel(xcb_connection_t* c, int x, int y);

// The connection's next event (the caller frees it), waited for up to
// `until`; nullptr once that has passed.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, std::chrono::steady_clock::time_point until);
// The colour 0xRRGGBB of one screen pixel, read through a connection of its
// own to the session's display; nullopt when none can be opened.
std::optional<unsigned> ScreenPixel(int x, int y);
// The whole screen as a PNG file; false when it could not be taken.
bool Screenshot(const std::string& pngPath);

}  // namespace desktoptest
