// The active top-level window, the keyboard focus and the mouse capture.
// Activating a window raises it and tells the one losing it first
// (WM_NCACTIVATE, WM_ACTIVATE with WA_INACTIVE), then the new one; the focus
// moves with WM_KILLFOCUS to the old window and WM_SETFOCUS to the new one. A
// procedure may move the focus again from inside these messages.
#include "platform/user/core/layer_state.h"

namespace user::detail {

namespace {

InputOwners& Owners() {
    return Layer().owners;
}

HWND NextToActivate(HWND leaving) {
    const Window* w = Find(leaving);
    if (w && w->owner && !Find(w->owner)->destroying && IsWindowVisible(w->owner) &&
        IsWindowEnabled(w->owner))
        return w->owner;
    for (HWND t : ZOrder()) {
        const Window* o = Find(t);
        if (t != leaving && o && !o->destroying && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) &&
            !o->iconic)
            return t;
    }
    return HWND{};
}

}  // namespace

HWND ActiveWindow() {
    return Find(Owners().active) ? Owners().active : HWND{};
}

void Activate(HWND w, bool byClick) {
    InputOwners& o = Owners();
    if (w && !Find(w)) return;
    if (w) w = TopLevelOf(w);
    const HWND old = Find(o.active) ? o.active : HWND{};
    if (w == old) return;
    o.active = w;
    if (old) {
        Find(old)->frameDirty = true;
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (Find(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(IsIconic(old) ? 1 : 0, w.value));
    }
    if (w && Find(w) && o.active == w) {
        // The active window comes to the top (with what it owns above it),
        // however it was activated: a dialog given back the activation must
        // not stay under the window that had it. Popups stay on top anyway.
        if (RoleOf(*Find(w)) != display::Role::Popup) BringWindowToTop(w);
        Find(w)->frameDirty = true;
        SendMessage(w, WM_NCACTIVATE, TRUE, 0);
        if (Find(w))
            SendMessage(w, WM_ACTIVATE, byClick ? WA_CLICKACTIVE : WA_ACTIVE,
                        MAKELPARAM(IsIconic(w) ? 1 : 0, old.value));
    }
}

void ForgetWindowInput(HWND w) {
    InputOwners& o = Owners();
    if (o.capture == w) ReleaseCapture();
    if (o.focus == w) o.focus = HWND{};
    if (o.active == w) {
        o.active = HWND{};
        Activate(NextToActivate(w), false);
    }
}

}  // namespace user::detail

using namespace user::detail;

HWND GetActiveWindow() {
    return ActiveWindow();
}

HWND SetActiveWindow(HWND w) {
    const HWND old = ActiveWindow();
    if (Find(w)) Activate(w, false);
    return old;
}

HWND SetFocus(HWND w) {
    InputOwners& o = Owners();
    if (w && !Find(w)) return HWND{};
    const HWND old = Find(o.focus) ? o.focus : HWND{};
    if (w == old) return old;
    if (w && TopLevelOf(w) != ActiveWindow()) {
        Activate(TopLevelOf(w), false);
        if (o.focus == w) return old;  // the activation already gave it the focus
    }
    const HWND previous = Find(o.focus) ? o.focus : HWND{};
    o.focus = w;
    if (previous && previous != w) SendMessage(previous, WM_KILLFOCUS, w.value, 0);
    if (w && Find(w) && o.focus == w) SendMessage(w, WM_SETFOCUS, previous.value, 0);
    return old;
}

HWND GetFocus() {
    return Find(Owners().focus) ? Owners().focus : HWND{};
}

HWND SetCapture(HWND w) {
    InputOwners& o = Owners();
    const HWND old = Find(o.capture) ? o.capture : HWND{};
    if (!Find(w)) return old;
    o.capture = w;
    if (Window* top = Find(TopLevelOf(w)))
        if (display::Display* screen = NativeScreen(*top)) screen->capturePointer(top->native);
    return old;
}

void ReleaseCapture() {
    Owners().capture = HWND{};
    if (display::Display* screen = Screen()) screen->capturePointer(std::nullopt);
}

HWND GetCapture() {
    return Find(Owners().capture) ? Owners().capture : HWND{};
}
