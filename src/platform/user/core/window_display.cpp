// Keeping the display in step with the top-level windows: one native window
// each, its bounds, visibility, title and stacking, and the presenting of the
// parts of each surface that painting changed.
#include "platform/user/core/layer_state.h"
#include "platform/user/core/window_state.h"

namespace user::detail {

namespace {

display::Display* current = nullptr;

}  // namespace

display::Display* Screen() {
    return current;
}

display::Display* NativeScreen(const Window& w) {
    return w.native ? current : nullptr;
}

void UseDisplay(display::Display* d) {
    // The native windows live on the display they were made on.
    USER_ASSERT(d == current || Windows().live() == 0, "the display was changed under live windows");
    // A new display has not had the program's icon yet.
    if (d != current) Layer().programIconOffered = false;
    current = d;
}

display::Role RoleOf(const Window& w) {
    if (w.iconic) return display::Role::Icon;
    if (w.className == kMenuClass) return display::Role::Popup;
    // A dialog box is one whatever its frame (the path browser has no system
    // menu): it takes the keyboard and stacks with the other windows.
    if (HasDialogFrame(w) || w.className == kDialogClass) return display::Role::Dialog;
    // An owned popup without a system menu is a transient view: never focused, on top.
    if ((w.style & WS_POPUP) && w.owner && !(w.style & WS_SYSMENU)) return display::Role::Popup;
    if (w.style & WS_POPUP) return display::Role::Dialog;
    return display::Role::Normal;
}

void OfferProgramIcon(const Window& w) {
    bool& offered = Layer().programIconOffered;
    display::Display* screen = NativeScreen(w);
    if (offered || !w.cls || !screen) return;
    gdi::Surface argb;
    if (!IconPicture(w.cls->wc.hIcon, argb)) return;
    screen->setProgramIcon(argb);
    offered = true;
}

void SyncNative(Window& w) {
    display::Display* screen = NativeScreen(w);
    if (!screen) return;
    display::Display& d = *screen;
    d.setBounds(w.native, display::Rect{w.nativeRect});
    d.setTitle(w.native, w.text);
    d.setRole(w.native, RoleOf(w));
    // An icon's shape is set as it paints; any other window shows whole.
    if (!w.iconic) d.setShape(w.native, {});
    d.setVisible(w.native, (w.style & WS_VISIBLE) != 0);
    // A resized surface must be shown whole.
    if (w.surface) MarkDirty(w, RECT{0, 0, w.surface->width(), w.surface->height()});
}

void MarkDirty(Window& top, RECT r) {
    if (!top.surface) return;
    top.dirty = Union(top.dirty, Intersect(r, RECT{0, 0, top.surface->width(), top.surface->height()}));
}

namespace {

void Present(Window& w) {
    display::Display* screen = NativeScreen(w);
    if (!screen || !w.surface || IsEmpty(w.dirty)) return;
    const display::Rect d{w.dirty};
    w.dirty = RECT{};
    screen->present(w.native, *w.surface, d);
}

}  // namespace

void PresentDirty(HWND first) {
    if (Window* top = first ? Find(TopLevelOf(first)) : nullptr) Present(*top);
    Windows().forEach([](HWND, Window& w) { Present(w); });
}

}  // namespace user::detail
