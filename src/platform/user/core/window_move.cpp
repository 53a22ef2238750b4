// Moving a window (or an icon) with the mouse or the keyboard. A press on a
// caption or an icon starts a mouse move that follows the pointer until the
// button is let go; an icon that was pressed and let go without moving opens
// its system menu instead. The Move command moves by the arrow keys (and the
// mouse) until Enter or a click, or puts the window back on Escape.
#include <algorithm>
#include <cstdlib>

#include "platform/user/lparam_pointer.h"

#include "platform/user/core/layer_state.h"

namespace user::detail {

namespace {

constexpr int kDragThreshold = 2;
constexpr int kKeyStep = 8;

std::optional<MoveState>& Current() {
    return Layer().move;
}

// The start rectangle with the moving edges dragged by dx, dy, within the
// sizes allowed; the opposite edges stay.
RECT Sized(const MoveState& s, int dx, int dy) {
    RECT r = s.start;
    const int width = r.right - r.left, height = r.bottom - r.top;
    const auto fit = [](int size, int delta, int least, int most) {
        return std::clamp(size + delta, least, std::max(least, most)) - size;
    };
    if (s.edges & kLeftEdge) r.left -= fit(width, -dx, s.minSize.x, s.maxSize.x);
    if (s.edges & kRightEdge) r.right += fit(width, dx, s.minSize.x, s.maxSize.x);
    if (s.edges & kTopEdge) r.top -= fit(height, -dy, s.minSize.y, s.maxSize.y);
    if (s.edges & kBottomEdge) r.bottom += fit(height, dy, s.minSize.y, s.maxSize.y);
    return r;
}

void PlaceAt(HWND h, const MoveState& s, int dx, int dy) {
    Window* w = Find(h);
    if (!w) return;
    if (s.edges) {
        const RECT r = Sized(s, dx, dy);
        MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        return;
    }
    const RECT r = Offset(s.start, dx, dy);
    if (w->iconic) {
        w->rect = r;
        w->iconSlot = -1;  // dropped where the user put it
        w->nativeRect = IconCellAround(r);
        SyncNative(*w);
    } else {
        MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    }
}

void End(bool revert) {
    MoveState s = *Current();
    Current().reset();
    if (display::Display* screen = Screen()) screen->capturePointer(std::nullopt);
    if (revert) PlaceAt(s.window, s, 0, 0);
    Window* w = Find(s.window);
    if (w && w->iconic && s.moved && !revert)
        RememberIconPlace(w->className, POINT{w->rect.left, w->rect.top});
    if (w && w->iconic && !s.keyboard && !s.moved) {
        // A plain click on an icon opens its system menu.
        PostMessage(s.window, WM_SYSCOMMAND, SC_MOUSEMENU,
                    MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
    }
}

unsigned EdgesOf(int hit) {
    switch (hit) {
        case HTLEFT:
            return kLeftEdge;
        case HTRIGHT:
            return kRightEdge;
        case HTTOP:
            return kTopEdge;
        case HTBOTTOM:
            return kBottomEdge;
        case HTTOPLEFT:
            return kTopEdge | kLeftEdge;
        case HTTOPRIGHT:
            return kTopEdge | kRightEdge;
        case HTBOTTOMLEFT:
            return kBottomEdge | kLeftEdge;
        case HTBOTTOMRIGHT:
            return kBottomEdge | kRightEdge;
        default:
            return 0;
    }
}

}  // namespace

void BeginSize(HWND h, POINT screenStart, int hit, bool byKeyboard) {
    Window* w = Find(h);
    const unsigned edges = EdgesOf(hit);
    if (!w || !IsTopLevel(*w) || !edges) return;
    MINMAXINFO limits{};
    limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
    limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SendMessage(h, WM_GETMINMAXINFO, 0, PointerToLParam(&limits));
    if (!(w = Find(h))) return;
    MoveState s;
    s.window = h;
    s.grab = screenStart;
    s.start = w->rect;
    s.keyboard = byKeyboard;
    s.edges = edges;
    s.minSize = limits.ptMinTrackSize;
    s.maxSize = limits.ptMaxTrackSize;
    Current() = s;
    if (display::Display* screen = NativeScreen(*w)) screen->capturePointer(w->native);
}

void BeginMove(HWND h, POINT screenStart, bool byKeyboard) {
    Window* w = Find(h);
    if (!w || !IsTopLevel(*w)) return;
    MoveState s;
    s.window = h;
    s.grab = screenStart;
    s.start = w->rect;
    s.keyboard = byKeyboard;
    Current() = s;
    if (display::Display* screen = NativeScreen(*w)) screen->capturePointer(w->native);
}

bool MoveInput(const display::InputEvent& e) {
    using Kind = display::InputEvent::Kind;
    auto& cur = Current();
    if (!cur) return false;
    MoveState& s = *cur;
    if (!Find(s.window)) {
        cur.reset();
        return false;
    }
    switch (e.kind) {
        case Kind::MouseMove:
            if (s.keyboard && !s.moved) {
                // The first pointer move grabs the window where the pointer is.
                s.grab = POINT{e.x, e.y};
                s.moved = true;
                return true;
            }
            if (std::abs(e.x - s.grab.x) > kDragThreshold || std::abs(e.y - s.grab.y) > kDragThreshold)
                s.moved = true;
            if (s.moved) PlaceAt(s.window, s, e.x - s.grab.x, e.y - s.grab.y);
            return true;
        case Kind::ButtonUp:
            if (!s.keyboard) End(false);
            return true;
        case Kind::ButtonDown:
            if (s.keyboard) End(false);
            return true;
        case Kind::KeyDown: {
            if (!s.keyboard) return true;
            RECT r;
            GetWindowRect(s.window, &r);
            // How far the moving corner has gone: the top left when moving,
            // the bottom right when sizing.
            int dx = s.edges ? r.right - s.start.right : r.left - s.start.left;
            int dy = s.edges ? r.bottom - s.start.bottom : r.top - s.start.top;
            switch (e.virtualKey) {
                case VK_LEFT:
                    dx -= kKeyStep;
                    break;
                case VK_RIGHT:
                    dx += kKeyStep;
                    break;
                case VK_UP:
                    dy -= kKeyStep;
                    break;
                case VK_DOWN:
                    dy += kKeyStep;
                    break;
                case VK_RETURN:
                    End(false);
                    return true;
                case VK_ESCAPE:
                    End(true);
                    return true;
                default:
                    return true;
            }
            s.moved = true;
            PlaceAt(s.window, s, dx, dy);
            return true;
        }
        case Kind::KeyUp:
            return true;
        default:
            return false;
    }
}

}  // namespace user::detail
