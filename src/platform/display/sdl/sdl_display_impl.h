// The SDL2 display itself. Every native window is an undecorated SDL window
// placed by its outer rectangle and painted from a window surface (a
// framebuffer in client memory, no GPU). Window roles:
//   Icon   - left out of the taskbar;
//   Popup  - override-redirect (SDL's tooltip kind): placed exactly, on top,
//            never focused; kept mapped off screen between popups;
//   Dialog - takes the keyboard, kept above the window that had it.
// A role is fixed when SDL makes a window, so a change of role makes the
// window again.
// Capture: SDL grabs the pointer for the window with the keyboard focus and
// drops the grab on every focus change, so the capturing window is focused
// and the grab re-taken after each focus event.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/sdl/sdl_display.h"

namespace display {

class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(SdlOptions options);
    ~SdlDisplay() override;

    Size screenSize() const override;
    NativeId create(Rect screenRect, Role role, std::string_view title) override;
    void destroy(NativeId id) override;
    void setBounds(NativeId id, Rect screenRect) override;
    void setVisible(NativeId id, bool visible) override;
    void setTitle(NativeId id, std::string_view title) override;
    void setRole(NativeId id, Role role) override;
    void raise(NativeId id) override;
    void present(NativeId id, const gdi::Surface& whole, Rect dirty) override;
    void capturePointer(std::optional<NativeId> id) override;
    std::optional<InputEvent> wait(Milliseconds timeout) override;

private:
    struct Native {
        SDL_Window* window = nullptr;
        Role role = Role::Normal;
        Rect bounds;
        bool visible = false;
        // The window surface was made anew (first use, resize): the next
        // present copies the whole picture, not only its dirty part.
        bool surfaceFresh = true;
        SDL_Surface* lastSurface = nullptr;
    };

    Native* find(NativeId id);
    NativeId idOf(Uint32 sdlWindowId) const;
    SDL_Window* makeWindow(Rect r, Role role, std::string_view title);
    void dropWindow(SDL_Window* w, Role role);
    SDL_Window* takeSparePopup(Rect r, std::string_view title);
    void parkPopup(SDL_Window* w);
    void mapPopup(SDL_Window* w);
    void focus(SDL_Window* w);
    void focusFallback(SDL_Window* except);
    void retakeCapture();
    void keepPopupsOnTop();
    SDL_Window* dialogOwner(SDL_Window* dialog);
    std::optional<InputEvent> convert(const SDL_Event& e);
    bool toScreen(Uint32 sdlWindowId, int x, int y, InputEvent& out) const;

    SdlOptions options_;
    NativeId nextId_ = 1;
    std::unordered_map<NativeId, Native> windows_;
    std::unordered_map<Uint32, NativeId> bySdlId_;
    std::vector<SDL_Window*> sparePopups_;
    std::optional<NativeId> capture_;
    // The window SDL grabbed the pointer for: button and motion events that
    // name no window are relative to it.
    SDL_Window* grabWindow_ = nullptr;
};

}  // namespace display
