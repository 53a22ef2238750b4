// Input from the display becomes posted messages. Mouse messages go to the
// capturing window, in its client coordinates, wherever the pointer is;
// without a capture to the window under the pointer, asked by WM_NCHITTEST
// whether the point is in its client area (client messages) or its frame
// (WM_NC* messages with screen coordinates). Keys go to the focus window, or
// as system keys to the active window when nothing has the focus; with no
// window active, the window they were typed on becomes active first. A window
// that is disabled, or lies in a disabled window, gets no input; a click on
// it raises the modal window that disabled it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/kernel/clock.h"
#include "platform/user/core/layer_state.h"
#include "platform/user/core/upper_rooms.h"

namespace user::detail {

// Queues an input message stamped with the time and the pointer's place.
void PostInput(HWND w, UINT message, WPARAM wParam, LPARAM lParam, POINT screen);

namespace {

constexpr DWORD kDoubleClickTime = 500;

InputState& State() {
    return Layer().input;
}

int ButtonIndex(display::Button b) {
    switch (b) {
        case display::Button::Left:
            return 0;
        case display::Button::Right:
            return 1;
        default:
            return 2;
    }
}

UINT VirtualKeyOf(display::Button b) {
    static constexpr UINT keys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    return keys[ButtonIndex(b)];
}

WPARAM MouseKeys() {
    const InputState& s = State();
    WPARAM k = 0;
    if (s.keys[VK_LBUTTON]) k |= MK_LBUTTON;
    if (s.keys[VK_RBUTTON]) k |= MK_RBUTTON;
    if (s.keys[VK_MBUTTON]) k |= MK_MBUTTON;
    if (s.keys[VK_SHIFT]) k |= MK_SHIFT;
    if (s.keys[VK_CONTROL]) k |= MK_CONTROL;
    return k;
}

LPARAM PointParam(POINT p) {
    return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(p.x)),
                      static_cast<WORD>(static_cast<std::int16_t>(p.y)));
}

// The enabled window that holds a disabled top-level's modal loop, if any.
HWND ModalAbove(HWND top) {
    for (HWND t : ZOrder()) {
        const Window* w = Find(t);
        if (w && w->owner == top && (w->style & WS_VISIBLE)) {
            if (w->style & WS_DISABLED) return ModalAbove(t);
            return t;
        }
    }
    return HWND{};
}

bool IsDoubleClick(HWND w, display::Button b, bool nonClient, POINT at, bool classWants) {
    InputState& s = State();
    const DWORD now = GetCurrentTime();
    const bool dbl = s.last.valid && (classWants || nonClient) && s.last.window == w && s.last.button == b &&
                     s.last.nonClient == nonClient && now - s.last.time <= kDoubleClickTime &&
                     std::abs(s.last.at.x - at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                     std::abs(s.last.at.y - at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (dbl) {
        s.last.valid = false;  // a third click starts again
    } else {
        s.last = InputState::LastClick{w, b, nonClient, now, at, true};
    }
    return dbl;
}

void Mouse(const display::InputEvent& e) {
    using Kind = display::InputEvent::Kind;
    InputState& s = State();
    const POINT screen{e.x, e.y};
    if (e.kind == Kind::ButtonDown) s.keys[VirtualKeyOf(e.button)] = true;
    if (e.kind == Kind::ButtonUp) s.keys[VirtualKeyOf(e.button)] = false;

    HWND target = GetCapture();
    int hit = HTCLIENT;
    if (!target) {
        target = WindowAtPoint(screen);
        if (!target) return;
        hit = static_cast<int>(
            static_cast<std::int16_t>(SendMessage(target, WM_NCHITTEST, 0, PointParam(screen))));
        if (!Find(target) || hit == HTNOWHERE || hit == HTTRANSPARENT || hit == HTERROR) return;
    }
    if (!InputAllowed(target)) {
        if (e.kind == Kind::ButtonDown) {
            if (HWND modal = ModalAbove(TopLevelOf(target))) {
                BringWindowToTop(modal);
                Activate(modal, true);
            }
        }
        return;
    }
    const bool client = hit == HTCLIENT;
    if (e.kind == Kind::ButtonDown && !GetCapture()) {
        const HWND top = TopLevelOf(target);
        // Activate raises the window it activates.
        if (top != ActiveWindow()) Activate(top, true);
        if (!Find(target)) return;
    }

    POINT local = screen;
    if (client) ScreenToClient(target, &local);
    const UINT base = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    const WPARAM wParam = client ? MouseKeys() : static_cast<WPARAM>(hit);
    const LPARAM lParam = PointParam(local);
    if (e.kind == Kind::MouseMove) {
        PostInput(target, base, wParam, lParam, screen);
        return;
    }
    const UINT first = client ? WM_LBUTTONDOWN : WM_NCLBUTTONDOWN;
    const UINT button = first + 3 * static_cast<UINT>(ButtonIndex(e.button));
    if (e.kind == Kind::ButtonUp) {
        PostInput(target, button + 1, wParam, lParam, screen);
        return;
    }
    const Window* w = Find(target);
    const bool wants = w->cls && (w->cls->wc.style & CS_DBLCLKS);
    PostInput(target, IsDoubleClick(target, e.button, !client, screen, wants) ? button + 2 : button, wParam,
              lParam, screen);
}

// The wheel turns what is under the pointer, whatever has the keyboard; a
// window holding the mouse (a dropped list) takes it wherever the pointer is.
void Wheel(const display::InputEvent& e) {
    const POINT screen{e.x, e.y};
    const HWND target = GetCapture() ? GetCapture() : WindowAtPoint(screen);
    if (!target || !InputAllowed(target)) return;
    const int turn = std::clamp(e.wheel, -32767 / WHEEL_DELTA, 32767 / WHEEL_DELTA) * WHEEL_DELTA;
    PostInput(target, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::int16_t>(turn)), PointParam(screen),
              screen);
}

// The top-level window whose native window is `native`, or 0.
HWND WindowOfNative(display::NativeId native) {
    HWND found{};
    if (native)
        Windows().forEach([&](HWND h, Window& w) {
            if (w.native == native) found = h;
        });
    return found;
}

// With nothing of ours active, a key typed on one of our native windows
// activates it (or the modal window above it): the desktop gave it the
// keyboard, at the program's start or back from another program.
void ActivateTypedOn(display::NativeId native) {
    if (ActiveWindow()) return;
    HWND top = WindowOfNative(native);
    if (!top || !IsWindowVisible(top)) return;
    if (!InputAllowed(top)) top = ModalAbove(top);
    if (top) Activate(top, false);
}

void Key(const display::InputEvent& e) {
    InputState& s = State();
    if (!GetFocus()) ActivateTypedOn(e.window);
    const bool down = e.kind == display::InputEvent::Kind::KeyDown;
    const unsigned vk = e.virtualKey & 0xFF;
    const bool wasDown = s.keys[vk];
    s.keys[vk] = down;
    s.keys[VK_SHIFT] = (e.modifiers & display::kShift) || (vk == VK_SHIFT && down);
    s.keys[VK_CONTROL] = (e.modifiers & display::kControl) || (vk == VK_CONTROL && down);
    s.keys[VK_MENU] = (e.modifiers & display::kAlt) || (vk == VK_MENU && down);

    HWND target = GetFocus();
    bool system = s.keys[VK_MENU] && !s.keys[VK_CONTROL];
    if (!target) {
        target = ActiveWindow();
        system = true;
    }
    if (!target || !InputAllowed(target)) return;
    DWORD lParam = 1u | (static_cast<DWORD>(down ? e.character : 0) << 16);
    if (s.keys[VK_MENU]) lParam |= 1u << 29;
    if (!down || wasDown) lParam |= 1u << 30;
    if (!down) lParam |= 1u << 31;
    const UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    PostInput(target, message, static_cast<WPARAM>(vk), static_cast<LPARAM>(lParam), POINT{});
}

}  // namespace

bool InputAllowed(HWND w) {
    for (const Window* win = Find(w); win; win = Find(win->parent)) {
        if (win->style & WS_DISABLED) return false;
        if (IsTopLevel(*win)) return true;
    }
    return false;
}

void HandleInput(const display::InputEvent& e) {
    using Kind = display::InputEvent::Kind;
    if (MoveInput(e) || (Rooms().menuInput && Rooms().menuInput(e))) return;
    switch (e.kind) {
        case Kind::MouseMove:
        case Kind::ButtonDown:
        case Kind::ButtonUp:
            Mouse(e);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            Key(e);
            break;
        case Kind::CloseRequest:
            if (HWND h = WindowOfNative(e.window); h && InputAllowed(h))
                PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case Kind::Destroyed:
            // Closed for good by another program: the window goes as
            // DestroyWindow takes it, without its native window.
            if (HWND gone = WindowOfNative(e.window)) {
                Find(gone)->native = 0;
                DestroyWindow(gone);
            }
            break;
        case Kind::WorkAreaChanged:
            RelayIcons();
            break;
        case Kind::Wheel:
            Wheel(e);
            break;
    }
}

bool KeyDownNow(unsigned vk) {
    return State().keys[vk & 0xFF];
}

}  // namespace user::detail

int GetKeyState(int vk) {
    // A 16-bit result with the high bit set: negative for a key that is down,
    // so both "< 0" and "& 0x8000" tell it.
    return user::detail::KeyDownNow(static_cast<unsigned>(vk)) ? static_cast<std::int16_t>(0xFF80) : 0;
}
