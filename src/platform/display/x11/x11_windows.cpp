// Native windows: making them by role, placing, showing and hiding them, the
// stacking of popups above the rest, and where the keyboard goes when a
// focused Sunaro window leaves the screen.
#include <xcb/shape.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display/x11/x11_display_impl.h"
#include "platform/gdi/surface.h"

namespace display {
namespace {

constexpr std::uint32_t kPointerEvents =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;

bool Managed(Role role) {
    return role != Role::Popup;
}

std::uint16_t Extent(int v) {
    return static_cast<std::uint16_t>(std::clamp(v, 1, 32767));
}

// What is made ready for the first popup while the program idles, in
// program pixels: room for any popup of the shipped dictionaries (ten
// glosses of 59 letters are about 480 x 312).
constexpr int kPopupRoomWidth = 560;
constexpr int kPopupRoomHeight = 400;

}  // namespace

X11Display::Native* X11Display::find(NativeId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

NativeId X11Display::idOf(xcb_window_t w) const {
    auto it = byWindow_.find(w);
    return it == byWindow_.end() ? 0 : it->second;
}

xcb_window_t X11Display::makeWindow(const Native& n) {
    const xcb_window_t w = xcb_generate_id(c_);
    std::uint32_t events = kPointerEvents | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (Managed(n.role)) {
        events |= XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_PROPERTY_CHANGE;
    }
    // In the order of the value mask's bits.
    const std::uint32_t values[] = {n.pixmap ? n.pixmap : std::uint32_t{XCB_BACK_PIXMAP_NONE}, 0,
                                    n.role == Role::Popup ? 1u : 0u, events};
    xcb_create_window(
        c_, XCB_COPY_FROM_PARENT, w, screen_->root, static_cast<std::int16_t>(toScreen(n.bounds.left)),
        static_cast<std::int16_t>(toScreen(n.bounds.top)), Extent(toScreen(n.bounds.width())),
        Extent(toScreen(n.bounds.height())), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    // A new window stands above the others; a popup goes on top anyway as
    // it is mapped.
    if (n.role != Role::Popup) raised_ = 0;
    return w;
}

NativeId X11Display::create(Rect r, Role role, std::string_view title) {
    if (lost_) return 0;
    const NativeId id = nextId_++;
    if (role == Role::Popup && sparePopup_) {
        Native& n = windows_[id] = std::move(*sparePopup_);
        sparePopup_.reset();
        reuse(n, r, title);
        byWindow_[n.window] = id;
        return id;
    }
    Native& n = windows_[id];
    n.role = role;
    n.bounds = r;
    n.title = std::string(title);
    n.belowForm = role == Role::Icon && wantsBelowForm();
    n.window = makeWindow(n);
    describe(n);
    byWindow_[n.window] = id;
    return id;
}

void X11Display::letGo(const Native& n, bool windowGone) {
    if (grabbed_ == n.window) {
        // A destroyed window's grab ended with it.
        if (!windowGone) xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
        grabbed_ = 0;
    }
    byWindow_.erase(n.window);
    if (clickFocus_ == n.window) clickFocus_ = 0;
    if (raised_ == n.window) raised_ = 0;
}

void X11Display::dropWindow(Native& n, Drop what) {
    letGo(n, what == Drop::WindowGone);
    if (what != Drop::WindowGone) xcb_destroy_window(c_, n.window);
    n.window = 0;
    if (what != Drop::KeepPixmap && n.pixmap) {
        xcb_free_pixmap(c_, n.pixmap);
        n.pixmap = 0;
    }
}

void X11Display::forget(NativeId id, Native& n, Drop what) {
    if (capture_ == id) capture_.reset();
    dropWindow(n, what);
    windows_.erase(id);
}

void X11Display::park(NativeId id, Native& n) {
    if (n.mapped) unmap(n);
    if (capture_ == id) capture_.reset();
    letGo(n, false);
    // Kept under no name: to other programs the popup is gone.
    n.title.clear();
    setTitleProperties(n.window, n.title);
    if (sparePopup_) dropWindow(*sparePopup_, Drop::All);
    sparePopup_ = std::move(n);
    windows_.erase(id);
}

void X11Display::warmUp() {
    warmedUp_ = true;
    if (lost_) return;
    if (shared_) shared_->warm();
    {
        // The pages of a popup's picture, drawn on once: the block is kept
        // for the next surface it holds, the first popup's.
        const gdi::Surface picture(kPopupRoomWidth, kPopupRoomHeight, 0x00C0C0C0);
    }
    if (sparePopup_) return;
    // A popup's window, kept nameless and off the screen like a closed one.
    Native n;
    n.role = Role::Popup;
    n.bounds = Rect{-kPopupRoomWidth, -kPopupRoomHeight, 0, 0};
    n.window = makeWindow(n);
    describe(n);
    ensurePixmap(n, toScreen(kPopupRoomWidth), toScreen(kPopupRoomHeight));
    const xcb_rectangle_t all{0, 0, static_cast<std::uint16_t>(n.pixmapWidth),
                              static_cast<std::uint16_t>(n.pixmapHeight)};
    xcb_poly_fill_rectangle(c_, n.pixmap, gc_, 1, &all);
    if (serverScale_) {
        // The popup's part of the server's source, and its magnifying path,
        // used once.
        const xcb_rectangle_t source{0, 0, kPopupRoomWidth, kPopupRoomHeight};
        xcb_poly_fill_rectangle(c_, serverScale_->source(kPopupRoomWidth, kPopupRoomHeight), gc_, 1, &source);
        serverScale_->copy(n.pixmap, 0, 0, kPopupRoomWidth, kPopupRoomHeight);
    }
    xcb_flush(c_);
    sparePopup_ = std::move(n);
}

void X11Display::reuse(Native& n, Rect r, std::string_view title) {
    const Rect old = n.bounds;
    n.bounds = r;
    n.visible = n.mapped = n.current = n.focusOnMap = n.hidden = false;
    n.owner = 0;
    // What the pixmap holds is the last popup's: the first present fills it.
    n.fresh = true;
    n.reused = true;
    if (!n.shape.empty()) {
        n.shape.clear();
        applyShape(n);
    }
    if (n.title != title) {
        n.title = std::string(title);
        setTitleProperties(n.window, title);
    }
    if (r == old) return;
    const std::uint32_t place[] = {static_cast<std::uint32_t>(toScreen(r.left)),
                                   static_cast<std::uint32_t>(toScreen(r.top)), Extent(toScreen(r.width())),
                                   Extent(toScreen(r.height()))};
    xcb_configure_window(
        c_, n.window,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
        place);
}

void X11Display::destroy(NativeId id) {
    Native* n = find(id);
    if (!n) return;
    if (n->role == Role::Popup) {
        park(id, *n);
        return;
    }
    const bool hadFocus = n->mapped && Managed(n->role) && focusIsOn(n->window);
    forget(id, *n, Drop::All);
    if (hadFocus) focusFallback();
}

void X11Display::setBounds(NativeId id, Rect r) {
    Native* n = find(id);
    if (!n) return;
    const Rect old = n->bounds;
    n->bounds = r;
    const bool sized = r.width() != old.width() || r.height() != old.height();
    const bool moved = r.left != old.left || r.top != old.top;
    if (!sized && !moved) return;
    if (sized && Managed(n->role)) setSizeHints(*n);
    std::uint16_t mask = 0;
    std::uint32_t values[4];
    int i = 0;
    if (moved) {
        mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
        values[i++] = static_cast<std::uint32_t>(toScreen(r.left));
        values[i++] = static_cast<std::uint32_t>(toScreen(r.top));
    }
    if (sized) {
        mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
        values[i++] = Extent(toScreen(r.width()));
        values[i++] = Extent(toScreen(r.height()));
    }
    xcb_configure_window(c_, n->window, mask, values);
}

void X11Display::setVisible(NativeId id, bool visible) {
    Native* n = find(id);
    if (!n || n->visible == visible) return;
    n->visible = visible;
    // A window is mapped once its picture is there: at its next present, or
    // before the next wait that blocks.
    if (!visible && n->mapped) unmap(*n);
}

void X11Display::map(Native& n) {
    if (!n.pixmap || n.fresh) {
        // Shown before its first picture: the GC's button face until then
        // (over a reused popup's last picture too).
        ensurePixmap(n, toScreen(n.bounds.width()), toScreen(n.bounds.height()));
        const xcb_rectangle_t all{0, 0, static_cast<std::uint16_t>(n.pixmapWidth),
                                  static_cast<std::uint16_t>(n.pixmapHeight)};
        xcb_poly_fill_rectangle(c_, n.pixmap, gc_, 1, &all);
    }
    if (Managed(n.role)) {
        // A window opened while Sunaro holds the keyboard (the user's answer:
        // a dialog from a menu) may take it; one that opens by itself may not.
        const bool ours = lastUserTime_ != 0 && focusIsOn(0);
        setUserTime(n.window, ours ? lastUserTime_ : 0);
        n.focusOnMap = ours && n.role != Role::Icon;
    }
    if (n.role == Role::Popup) {
        // On top before it shows, so it is shown once, above the rest.
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c_, n.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    n.mapSequence = xcb_map_window(c_, n.window).sequence;
    n.mapped = true;
    n.hidden = false;
    if (n.role != Role::Popup) keepPopupsOnTop();
    // The window goes out now, while the program goes on with what the
    // same message asked for (the icon's repaint).
    xcb_flush(c_);
}

bool X11Display::unmap(Native& n) {
    const bool hadFocus = Managed(n.role) && focusIsOn(n.window);
    xcb_unmap_window(c_, n.window);
    n.mapped = false;
    n.current = false;
    n.focusOnMap = false;
    if (Managed(n.role)) {
        // The withdrawal a window manager waits for (ICCCM 4.1.4).
        xcb_unmap_notify_event_t note{};
        note.response_type = XCB_UNMAP_NOTIFY;
        note.event = screen_->root;
        note.window = n.window;
        xcb_send_event(c_, 0, screen_->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&note));
    }
    if (hadFocus) focusFallback();
    return hadFocus;
}

// Windows shown and presented since they were last hidden are mapped at any
// wait; before a wait that blocks, every shown window is (the window layer
// has presented what it painted by then).
void X11Display::mapPending(bool blocking) {
    for (auto& [id, n] : windows_)
        if (n.visible && !n.mapped && (n.current || blocking)) map(n);
}

void X11Display::setTitle(NativeId id, std::string_view title) {
    Native* n = find(id);
    if (!n || n->title == title) return;
    n->title = std::string(title);
    setTitleProperties(n->window, title);
}

void X11Display::setRole(NativeId id, Role role) {
    Native* n = find(id);
    if (!n || n->role == role) return;
    remake(*n, role, role == Role::Icon && wantsBelowForm());
}

void X11Display::remake(Native& n, Role role, bool belowForm) {
    // Override-redirect and the window type are read by the window manager
    // when it first sees a window: a new role is a new X window, over the
    // same picture.
    const bool wasMapped = n.mapped;
    const bool hadFocus = wasMapped && unmap(n);
    const NativeId id = idOf(n.window);
    dropWindow(n, Drop::KeepPixmap);
    n.role = role;
    n.belowForm = belowForm;
    n.window = makeWindow(n);
    byWindow_[n.window] = id;
    describe(n);
    describeOwner(n);
    if (!n.shape.empty()) applyShape(n);
    // What it owns is transient for its new X window.
    for (auto& [other, o] : windows_)
        if (o.owner == id) describeOwner(o);
    if (wasMapped && n.visible) {
        map(n);
        n.focusOnMap = hadFocus && Managed(role);
    }
}

void X11Display::setOwner(NativeId id, NativeId owner) {
    Native* n = find(id);
    if (!n || n->owner == owner) return;
    n->owner = owner;
    describeOwner(*n);
}

void X11Display::setShape(NativeId id, std::span<const Rect> opaque) {
    Native* n = find(id);
    if (!n || std::equal(opaque.begin(), opaque.end(), n->shape.begin(), n->shape.end())) return;
    n->shape.assign(opaque.begin(), opaque.end());
    applyShape(*n);
}

// The window's bounding shape, in screen pixels: what it shows and where it
// takes the pointer. Without the extension the window shows whole.
void X11Display::applyShape(const Native& n) {
    if (!haveShape_) return;
    if (n.shape.empty()) {
        xcb_shape_mask(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, n.window, 0, 0, XCB_NONE);
        return;
    }
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(n.shape.size());
    for (const Rect& r : n.shape)
        if (!r.empty())
            rects.push_back(xcb_rectangle_t{static_cast<std::int16_t>(toScreen(r.left)),
                                            static_cast<std::int16_t>(toScreen(r.top)),
                                            Extent(toScreen(r.width())), Extent(toScreen(r.height()))});
    xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, n.window, 0,
                         0, static_cast<std::uint32_t>(rects.size()), rects.data());
}

void X11Display::showAgain(Native& n) {
    map(n);
    if (Managed(n.role))
        xcb_ewmh_request_change_active_window(&ewmh_, screenNumber_, n.window,
                                              XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL,
                                              lastUserTime_ ? lastUserTime_ : XCB_CURRENT_TIME, XCB_NONE);
}

void X11Display::raise(NativeId id) {
    Native* n = find(id);
    if (!n || !n->mapped) return;
    if (n->hidden) {
        showAgain(*n);
    } else if (n->window == raised_) {
        return;
    }
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, n->window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    raised_ = n->window;
    if (n->role != Role::Popup) keepPopupsOnTop();
}

void X11Display::keepPopupsOnTop() {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    for (const auto& [id, n] : windows_)
        if (n.mapped && n.role == Role::Popup)
            xcb_configure_window(c_, n.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

void X11Display::sendClickFocus() {
    if (!clickFocus_) return;
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, clickFocus_, lastUserTime_);
    clickFocus_ = 0;
}

// Whether the X input focus is on `w`, or with w = 0 on any Sunaro window
// (a click's focus asked for first).
bool X11Display::focusIsOn(xcb_window_t w) {
    sendClickFocus();
    auto* reply = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    if (!reply) return false;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    return w ? focus == w : byWindow_.count(focus) != 0;
}

// The keyboard was on a Sunaro window that is going: it goes to the newest
// dialog still shown, else to the icon.
void X11Display::focusFallback() {
    const Native* to = nullptr;
    NativeId newest = 0;
    for (const auto& [id, n] : windows_) {
        if (!n.mapped || !Managed(n.role)) continue;
        if (n.role != Role::Icon && id > newest) {
            newest = id;
            to = &n;
        } else if (n.role == Role::Icon && !newest) {
            to = &n;
        }
    }
    if (!to) return;
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, to->window, XCB_CURRENT_TIME);
    // A window manager hands the focus on by its own rule when it sees the
    // window go, and may do so after the request above (openbox gives it to
    // no window, the icon being a desktop window); asking it as well comes
    // after the unmap it is reading, so its answer is the last word.
    xcb_ewmh_request_change_active_window(&ewmh_, screenNumber_, to->window,
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL,
                                          lastUserTime_ ? lastUserTime_ : XCB_CURRENT_TIME, XCB_NONE);
}

}  // namespace display
