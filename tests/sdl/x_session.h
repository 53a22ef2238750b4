// A private X server for desktop tests: Xvfb at depth 24 on a free display
// (found by Xvfb itself through -displayfd), optionally with openbox as its
// window manager, and small helpers to run xdotool and friends against it.
#pragma once

#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdltest {

bool HaveProgram(const char* name);

class XSession {
public:
    // Starts the server and sets DISPLAY for this process and its children;
    // null with a reason when it cannot.
    static std::unique_ptr<XSession> Start(bool windowManager, std::string* error);
    ~XSession();

    const std::string& display() const { return display_; }

private:
    XSession() = default;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::string display_;
};

// Runs a shell command; its standard output, or nullopt when it fails.
std::optional<std::string> Run(const std::string& command);

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};
// The one window whose title is exactly `title`, or 0 (none or several).
unsigned long WindowNamed(const std::string& title);
std::optional<Geometry> GeometryOf(unsigned long window);
// Every mapped window that xdotool can search, in its order.
std::vector<unsigned long> VisibleWindows();
// The colour 0xRRGGBB of one screen pixel, from a screenshot of the root.
std::optional<unsigned> ScreenPixel(int x, int y);
// The whole screen as a PNG file; false when it could not be taken.
bool Screenshot(const std::string& pngPath);

}  // namespace sdltest
