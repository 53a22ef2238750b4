// Showing, hiding, minimizing to a desktop icon, restoring, moving and
// stacking windows. A minimized top-level window becomes a 32x32 icon with its
// title under it, in the next free place along the bottom of the screen;
// restoring asks the window first (WM_QUERYOPEN) and opens it only on nonzero.
#include <algorithm>

#include "platform/user/core/window_state.h"

namespace user::detail {

namespace {

// A client rectangle starts at 0,0, so its right and bottom are the width and height packed into
// lParam, each cut to 16 bits. The receiving handler may destroy the window, so callers look the
// handle up again before using it further.
void SendSize(HWND h, WPARAM kind) {
    RECT c;
    GetClientRect(h, &c);
    SendMessage(h, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
}

// Derives the screen area from the outer rectangle and the iconic flag, so both must be set before
// the call. A child has no surface of its own and is left alone.
void ResizeSurface(Window& w) {
    if (!IsTopLevel(w)) return;
    w.nativeRect = w.iconic ? IconCellAround(w.rect) : w.rect;
    w.surface->resize(w.nativeRect.right - w.nativeRect.left, w.nativeRect.bottom - w.nativeRect.top);
    SyncNative(w);
}

// The window being hidden or minimized hands the activation on.
void ActivateNext(HWND leaving) {
    // Hiding or minimizing a window that isn't active leaves the activation where it is.
    if (ActiveWindow() != leaving) return;
    const Window* w = Find(leaving);
    HWND next{};
    if (w && w->owner && IsWindowVisible(w->owner) && IsWindowEnabled(w->owner)) next = w->owner;
    // Reached with next still empty unless a visible, enabled owner was found. The topmost other
    // window that is visible, enabled and not an icon is taken; if there is none, Activate gets a
    // null handle.
    for (HWND t : ZOrder()) {
        if (next) break;
        const Window* o = Find(t);
        if (t != leaving && o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) && !o->iconic) next = t;
    }
    Activate(next, false);
}

void Minimize(HWND h, Window& w) {
    // A second minimize must do nothing, or restoreRect would be overwritten with the icon's
    // rectangle and the real size lost.
    if (!w.iconic) {
        w.restoreRect = w.rect;
        w.iconic = true;
        w.style |= WS_MINIMIZE;
        if (const auto dropped = RememberedIconPlace(w.className)) {
            // An icon at a remembered place occupies no slot, which -1 records.
            w.iconSlot = -1;
            w.rect = *dropped;
        } else {
            w.iconSlot = FreeIconSlot();
            w.rect = IconRectForSlot(w.iconSlot);
        }
        ResizeSurface(w);
        InvalidateTree(h);
        SendSize(h, SIZE_MINIMIZED);
    }
}

// False means the window refused to open or died while answering; a window that is not an icon, or
// not found, counts as success.
bool Restore(HWND h) {
    Window* w = Find(h);
    if (!w || !w->iconic) return true;
    if (!SendMessage(h, WM_QUERYOPEN, 0, 0)) return false;
    w = Find(h);
    if (!w) return false;
    w->iconic = false;
    w->iconSlot = -1;
    w->style &= ~WS_MINIMIZE;
    w->rect = w->restoreRect;
    ResizeSurface(*w);
    InvalidateTree(h);
    SendSize(h, SIZE_RESTORED);
    return true;
}

}  // namespace

}  // namespace user::detail

using namespace user::detail;

// Returns whether the window's own visible bit was set before the call, not whether the command
// worked. Handlers run by the messages sent here may destroy the window, hence the repeated Find.
BOOL ShowWindow(HWND h, int command) {
    Window* w = Find(h);
    if (!w) return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool top = IsTopLevel(*w);
    bool activate = top;
    switch (command) {
        case SW_HIDE:
            if (!wasVisible) return FALSE;
            SendMessage(h, WM_SHOWWINDOW, FALSE, 0);
            if (!(w = Find(h))) return wasVisible;
            w->style &= ~WS_VISIBLE;
            if (top) {
                SyncNative(*w);
                // nativeRect rather than rect, because an icon also covers the title area around
                // its picture.
                ExposeBelow(h, w->nativeRect);
                ActivateNext(h);
            } else if (Find(w->parent)) {
                RECT r = w->rect;
                InvalidateRect(w->parent, &r, TRUE);
            }
            if (GetFocus() == h || IsChild(h, GetFocus())) SetFocus(top ? HWND{} : w->parent);
            return wasVisible;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
            if (!top) return wasVisible;
            Minimize(h, *w);
            // Of the three minimizing commands only SW_SHOWMINIMIZED goes on to activate the icon;
            // SW_MINIMIZE passes the activation on below.
            activate = command == SW_SHOWMINIMIZED;
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
        case SW_SHOWMAXIMIZED:
            if (top && w->iconic && !Restore(h)) return wasVisible;
            break;
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            activate = false;
            break;
        default:
            break;
    }
    if (!(w = Find(h))) return wasVisible;
    if (!wasVisible) {
        // Sent before the bit is set, so the handler still finds the window hidden.
        SendMessage(h, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = Find(h))) return wasVisible;
        w->style |= WS_VISIBLE;
        InvalidateTree(h);
        if (top) SyncNative(*w);
    }
    if (top && activate && !(w->style & WS_DISABLED)) {
        BringWindowToTop(h);
        Activate(h, false);
    } else if (top && (command == SW_MINIMIZE) && ActiveWindow() == h) {
        ActivateNext(h);
    }
    return wasVisible;
}

// Needs every ancestor visible too: a child with WS_VISIBLE inside a hidden parent gives FALSE,
// though ShowWindow would report it as visible.
BOOL IsWindowVisible(HWND h) {
    return IsShownOnScreen(h) ? TRUE : FALSE;
}

BOOL IsIconic(HWND h) {
    const Window* w = Find(h);
    return w && w->iconic ? TRUE : FALSE;
}

void MoveWindow(HWND h, int x, int y, int width, int height, BOOL repaint) {
    Window* w = Find(h);
    if (!w) return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    const RECT old = w->iconic ? w->restoreRect : w->rect;
    // From {10,10,110,60}, a move to 20,10 with size 100x50 gives moved but not sized, so WM_MOVE
    // is sent without WM_SIZE.
    const bool sized = (old.right - old.left) != width || (old.bottom - old.top) != height;
    const bool moved = old.left != x || old.top != y;
    const RECT next{x, y, x + width, y + height};
    if (w->iconic) {
        w->restoreRect = next;  // takes effect when the icon is opened
        return;
    }
    w->rect = next;
    if (IsTopLevel(*w)) {
        if (sized) {
            w->nativeRect = w->rect;
            w->surface->resize(width, height);
            InvalidateTree(h);
        } else {
            w->nativeRect = w->rect;
        }
        SyncNative(*w);
        if ((sized || moved) && (w->style & WS_VISIBLE)) ExposeBelow(h, old);
    } else if (Find(w->parent)) {
        InvalidateRect(w->parent, &old, TRUE);
        if (repaint) InvalidateTree(h);
    }
    if (repaint || sized) InvalidateTree(h);
    if (sized) SendSize(h, SIZE_RESTORED);
    // The WM_SIZE handler may have destroyed the window, so it is looked up again.
    if (moved && Find(h)) {
        // WM_MOVE carries the client area's corner, not the frame's: in screen coordinates for a
        // top-level window, in the parent's client coordinates for a child.
        POINT o{0, 0};
        ClientToScreen(h, &o);
        if (!IsTopLevel(*Find(h))) ScreenToClient(Find(h)->parent, &o);
        SendMessage(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
    }
}

BOOL SetWindowPos(HWND h, HWND, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(h);
    if (!w) return FALSE;
    // An icon is measured by its restore rectangle, the one MoveWindow changes. With SWP_NOSIZE
    // and {50,40,250,140}, cx becomes 200 and cy 100.
    const RECT r = w->iconic ? w->restoreRect : w->rect;
    if (flags & SWP_NOMOVE) x = r.left, y = r.top;
    if (flags & SWP_NOSIZE) cx = r.right - r.left, cy = r.bottom - r.top;
    if (!(flags & (SWP_NOMOVE)) || !(flags & SWP_NOSIZE))
        MoveWindow(h, x, y, cx, cy, !(flags & SWP_NOREDRAW));
    if (!(flags & SWP_NOZORDER)) BringWindowToTop(h);
    if (flags & SWP_SHOWWINDOW) ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    // Comes after showing, so a call with both flags ends hidden.
    if (flags & SWP_HIDEWINDOW) ShowWindow(h, SW_HIDE);
    return TRUE;
}

// A child moves to the front of its parent's list; a top-level window moves to the front of the
// z-order and takes the windows it owns along.
HWND BringWindowToTop(HWND h) {
    Window* w = Find(h);
    if (!w) return HWND{};
    if (!IsTopLevel(*w)) {
        if (Window* p = Find(w->parent)) {
            std::erase(p->children, h);
            p->children.insert(p->children.begin(), h);
            InvalidateTree(h);
        }
        return h;
    }
    // Owned windows stay above their owner.
    auto& z = ZOrder();
    std::erase(z, h);
    z.insert(z.begin(), h);
    // Collected first, because the next loop reorders the list being searched.
    std::vector<HWND> owned;
    for (HWND t : z)
        if (const Window* o = Find(t); o && o->owner == h) owned.push_back(t);
    // Going backwards keeps the owned windows' relative order. With H raised and owning P and Q,
    // [H, A, P, Q] becomes [Q, H, A, P], then [P, Q, H, A].
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        std::erase(z, *it);
        z.insert(z.begin(), *it);
    }
    // Raise in the display too: the owner first, then what it owns.
    if (display::Display* screen = NativeScreen(*w)) screen->raise(w->native);
    // The same backward order, as each raise puts its window above the earlier ones.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        if (Window* o = Find(*it))
            if (display::Display* screen = NativeScreen(*o)) screen->raise(o->native);
    return h;
}
