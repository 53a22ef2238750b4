// The one seam between the window layer and the outside world: native
// windows at screen positions, the pixels presented into them, and input
// events in screen coordinates. It knows nothing of messages, window classes
// or dialogs; the window layer keeps its own windows and hit-testing and tells
// the display only what the screen must show.
//
// Native window: one per top-level window, placed by its outer rectangle.
// Role: how the desktop should treat it (an icon on the desktop, a popup that
// is never focused and stays on top, a dialog, a normal window).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/kernel/rect.h"

namespace display {

using NativeId = std::uint32_t;
using Milliseconds = std::uint32_t;

// wait() with no timeout: block until an event comes.
inline constexpr Milliseconds kForever = 0xFFFFFFFFu;

struct Size {
    int width = 0;
    int height = 0;
};

// The platform's RECT (exclusive right and bottom) with its sizes at hand;
// `Rect{r}` makes one from a RECT, and it passes as a RECT as it is.
struct Rect : RECT {
    constexpr int width() const { return kernel::Width(*this); }
    constexpr int height() const { return kernel::Height(*this); }
    constexpr bool empty() const { return kernel::IsEmpty(*this); }
};

enum class Role { Normal, Dialog, Popup, Icon };

enum class Button { Left, Right, Middle };

// Modifier keys held with an event.
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kControl = 2;
inline constexpr unsigned kAlt = 4;

struct InputEvent {
    enum class Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        // The user asked the desktop to close a native window (its own close
        // button or shortcut); `window` says which.
        CloseRequest,
        // Another program destroyed a native window; `window` says which. The
        // id is dead: the window layer closes its window without it.
        Destroyed,
        // The part of the screen left free by panels (workArea) changed.
        WorkAreaChanged,
        // The mouse wheel turned `wheel` notches (away from the user is
        // positive) with the pointer at x, y.
        Wheel,
    };
    Kind kind = Kind::MouseMove;
    int x = 0;  // screen coordinates of the pointer
    int y = 0;
    Button button = Button::Left;
    unsigned virtualKey = 0;      // the platform's VK_* code
    unsigned char character = 0;  // the ISO 8859-1 character the key makes, 0: none
    unsigned modifiers = 0;
    NativeId window = 0;
    int wheel = 0;
};

class Display {
public:
    virtual ~Display() = default;

    virtual Size screenSize() const = 0;
    // The part of the screen that panels and docks leave free; icons are laid
    // out inside it.
    virtual Rect workArea() const {
        const Size s = screenSize();
        return Rect{0, 0, s.width, s.height};
    }

    // A new native window, hidden until setVisible.
    virtual NativeId create(Rect screenRect, Role role, std::string_view title) = 0;
    virtual void destroy(NativeId id) = 0;
    virtual void setBounds(NativeId id, Rect screenRect) = 0;
    virtual void setVisible(NativeId id, bool visible) = 0;
    virtual void setTitle(NativeId id, std::string_view title) = 0;
    // A window changes role when it is minimized to an icon or opened again.
    virtual void setRole(NativeId id, Role role) = 0;
    // The window belongs to `owner` (0: to none): the desktop keeps it with
    // its owner and off the taskbar, as owned windows always were.
    virtual void setOwner(NativeId id, NativeId owner) = 0;
    // The parts of the window that show, in its own coordinates; through the
    // rest the desktop shows (the icon stands on the wallpaper). An empty
    // list: all of it shows.
    virtual void setShape(NativeId id, std::span<const Rect> opaque) = 0;
    // Puts the window above every other of its kind (popups stay on top),
    // and on the screen again if another program hid it while it was shown
    // (unmapped it, or iconified it as a window manager does).
    virtual void raise(NativeId id) = 0;
    // Shows the part `dirty` (in the surface's coordinates) of the window's
    // whole-window surface.
    virtual void present(NativeId id, const gdi::Surface& whole, Rect dirty) = 0;
    // The program's icon, shown by the desktop for every native window (a
    // panel's task list, a window switcher). Pixels are 0xAARRGGBB.
    virtual void setProgramIcon(const gdi::Surface& argb) = 0;
    // Keeps pointer events coming while a button is held outside every
    // native window; nullopt lets go.
    virtual void capturePointer(std::optional<NativeId> id) = 0;

    // The desktop's clipboard: `utf8` is from now on what other programs
    // paste (as the clipboard and as the primary selection), until the next
    // offer or until another program copies something; the empty text
    // offers nothing.
    virtual void offerClipboardText(std::string_view utf8) = 0;
    // Whether the text last offered is still what other programs paste.
    virtual bool clipboardOffered() const = 0;

    // Why the screen went away under the program (its server ended or broke
    // the connection), once it has; nullopt while it is there. Every native
    // window is reported Destroyed when it goes.
    virtual std::optional<std::string> lost() const { return std::nullopt; }

    // Blocks until an input event or the timeout (kForever: no timeout).
    virtual std::optional<InputEvent> wait(Milliseconds timeout) = 0;
};

}  // namespace display
