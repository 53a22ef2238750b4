// Keeping the display in step with the top-level windows: one native window
// each, its bounds, visibility, title and stacking, and the presenting of the
// parts of each surface that painting changed.
#include <algorithm>
#include <memory>

#include "platform/display/headless/headless_display.h"
#include "platform/user/user_driver.h"
#include "platform/user/window_state.h"

namespace user::detail {

namespace {

display::Display* current = nullptr;

display::Rect ToDisplay(RECT r) {
    return display::Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

display::Display& Screen() {
    if (!current) {
        static std::unique_ptr<display::Display> fallback = std::make_unique<display::HeadlessDisplay>();
        current = fallback.get();
    }
    return *current;
}

display::Role RoleOf(const Window& w) {
    if (w.iconic) return display::Role::Icon;
    if (w.className == "#32768") return display::Role::Popup;  // menus
    if ((w.style & DS_MODALFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME)) return display::Role::Dialog;
    // An owned popup without a system menu is a transient view: never focused, on top.
    if ((w.style & WS_POPUP) && w.owner && !(w.style & WS_SYSMENU)) return display::Role::Popup;
    if (w.style & WS_POPUP) return display::Role::Dialog;
    return display::Role::Normal;
}

void SyncNative(Window& w) {
    if (!w.native) return;
    display::Display& d = Screen();
    d.setBounds(w.native, ToDisplay(w.nativeRect));
    d.setTitle(w.native, w.text);
    d.setRole(w.native, RoleOf(w));
    d.setVisible(w.native, (w.style & WS_VISIBLE) != 0);
    // A resized surface must be shown whole.
    if (w.surface) MarkDirty(w, RECT{0, 0, w.surface->width(), w.surface->height()});
}

void MarkDirty(Window& top, RECT r) {
    if (!top.surface) return;
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, top.surface->width());
    r.bottom = std::min(r.bottom, top.surface->height());
    if (r.right <= r.left || r.bottom <= r.top) return;
    RECT& d = top.dirty;
    if (d.right <= d.left || d.bottom <= d.top) {
        d = r;
    } else {
        d = RECT{std::min(d.left, r.left), std::min(d.top, r.top), std::max(d.right, r.right),
                 std::max(d.bottom, r.bottom)};
    }
}

void PresentDirty() {
    Windows().forEach([](HWND, Window& w) {
        if (!w.native || !w.surface) return;
        const RECT d = w.dirty;
        if (d.right <= d.left || d.bottom <= d.top) return;
        w.dirty = RECT{};
        Screen().present(w.native, *w.surface, ToDisplay(d));
    });
}

}  // namespace user::detail

namespace user {

void SetDisplay(display::Display* d) {
    detail::current = d;
}

display::Display& CurrentDisplay() {
    return detail::Screen();
}

}  // namespace user
