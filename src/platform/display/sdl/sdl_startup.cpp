// Opening the desktop: the checks for a desktop at all, the SDL hints the
// display relies on, and SDL's video start-up.
#include <SDL.h>

#include <cstdlib>

#include "platform/display/sdl/sdl_display.h"
#include "platform/display/sdl/sdl_display_impl.h"

namespace display {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void SetHints() {
    // Without it the window surface goes through OpenGL: the window is made
    // again, the first present is slow and the resident size grows tenfold.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window manager's click-to-focus click is a real click here.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The capture is ours alone; SDL's own would keep us from re-taking it
    // while a button is held.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Ctrl-C and SIGTERM end the program as they end any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

std::unique_ptr<Display> CreateSdlDisplay(std::string* error, SdlOptions options) {
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        if (error) *error = "no desktop to show on: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // Wayland lets no program place its windows or keep one on top; XWayland
    // does. An SDL_VIDEODRIVER set by the user still wins over this hint.
    if (wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) {
            *error = std::string("cannot open the desktop") + (wayland ? " through XWayland" : "") + ": " +
                     SDL_GetError();
        }
        return nullptr;
    }
    return std::make_unique<SdlDisplay>(options);
}

}  // namespace display
