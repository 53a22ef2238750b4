// Input from the X server: the wait for events with a timeout, their
// conversion into the display's events in the program's pixels, the pointer
// grab of a capture, and what other programs do to Sunaro's windows (the
// window manager's close and iconify, another client unmapping or destroying
// a window, panels changing the work area).
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/display/x11/x11_display_impl.h"
#include "platform/display/x11/x11_keys.h"

namespace display {
namespace {

using Clock = std::chrono::steady_clock;

// How long the program waits with nothing to do before it makes the first
// popup ready, in milliseconds.
constexpr int kIdleMoment = 50;

constexpr std::uint8_t kResponseMask = 0x7F;  // without the sent-by-a-client bit

std::optional<Button> ButtonOf(std::uint8_t detail) {
    switch (detail) {
        case 1:
            return Button::Left;
        case 2:
            return Button::Middle;
        case 3:
            return Button::Right;
        default:
            return std::nullopt;  // the wheel's buttons and extra ones
    }
}

// Buttons 4 and 5 are the wheel turned away from and towards the user; 6
// and 7, a wheel tilted sideways, scroll nothing here.
int WheelNotches(std::uint8_t detail) {
    return detail == 4 ? 1 : detail == 5 ? -1 : 0;
}

}  // namespace

void X11Display::capturePointer(std::optional<NativeId> id) {
    // Taken or let go before the next wait: a capture set and released at
    // once (the timer's popup) never reaches the server.
    capture_ = id && find(*id) ? id : std::nullopt;
}

void X11Display::applyCapture() {
    const Native* n = capture_ ? find(*capture_) : nullptr;
    const xcb_window_t want = n && n->mapped ? n->window : 0;
    if (want == grabbed_) return;
    if (grabbed_ && !want) xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    grabbed_ = want;
    if (!want) return;
    const auto events = static_cast<std::uint16_t>(
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION);
    // Owner events: Sunaro's own windows still get theirs; the rest of the
    // screen reports to the capturing window.
    const auto cookie = xcb_grab_pointer(c_, 1, want, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_discard_reply(c_, cookie.sequence);
}

std::optional<InputEvent> X11Display::pointerEvent(InputEvent::Kind kind, xcb_window_t event, int rootX,
                                                   int rootY, unsigned state) {
    InputEvent out;
    out.kind = kind;
    out.window = idOf(event);
    if (!out.window && capture_) out.window = *capture_;
    if (!out.window) return std::nullopt;
    out.x = toProgram(rootX);
    out.y = toProgram(rootY);
    out.modifiers = ModifiersOf(state);
    return out;
}

// X repeats a held key as a release and a press with the same time.
bool X11Display::isAutoRepeat(const xcb_key_release_event_t& release) {
    xcb_generic_event_t* next = xcb_poll_for_queued_event(c_);
    if (!next) {
        xcb_flush(c_);
        next = xcb_poll_for_event(c_);
    }
    if (!next) return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(next);
    const bool repeat = (next->response_type & kResponseMask) == XCB_KEY_PRESS &&
                        press->detail == release.detail && press->time == release.time;
    if (repeat) {
        std::free(next);
        return true;
    }
    // Not a repeat: the event waits its turn.
    if (auto converted = convert(next)) ready_.push_back(*converted);
    std::free(next);
    return false;
}

std::optional<InputEvent> X11Display::keyEvent(const xcb_key_press_event_t& e, bool down) {
    const Key key = KeyOf(xcb_key_symbols_get_keysym(keys_, e.detail, 0),
                          xcb_key_symbols_get_keysym(keys_, e.detail, 1), e.state);
    InputEvent out;
    out.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    out.window = idOf(e.event);
    out.modifiers = ModifiersOf(e.state);
    out.virtualKey = key.virtualKey;
    if (down) out.character = key.character;
    if (!out.window || (!out.virtualKey && !out.character)) return std::nullopt;
    return out;
}

std::optional<InputEvent> X11Display::onButton(const xcb_button_press_event_t& b) {
    const bool down = (b.response_type & kResponseMask) == XCB_BUTTON_PRESS;
    if (const int notches = WheelNotches(b.detail)) {
        // A wheel's notch is a press and a release of button 4 or 5.
        if (!down) return std::nullopt;
        auto out = pointerEvent(InputEvent::Kind::Wheel, b.event, b.root_x, b.root_y, b.state);
        if (out) out->wheel = notches;
        return out;
    }
    const auto button = ButtonOf(b.detail);
    if (!button) return std::nullopt;
    auto out = pointerEvent(down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, b.event,
                            b.root_x, b.root_y, b.state);
    if (!out) return out;
    out->button = *button;
    Native* n = find(idOf(b.event));
    if (down && n && n->role != Role::Popup) {
        // A click on a Sunaro window gives it the keyboard, asked for once
        // what the click opens (a held popup) is on the screen.
        lastUserTime_ = b.time;
        clickFocus_ = n->window;
    }
    return out;
}

std::optional<InputEvent> X11Display::onMotion(const xcb_motion_notify_event_t& m) {
    return pointerEvent(InputEvent::Kind::MouseMove, m.event, m.root_x, m.root_y, m.state);
}

std::optional<InputEvent> X11Display::onKeyPress(const xcb_key_press_event_t& k) {
    lastUserTime_ = k.time;
    return keyEvent(k, true);
}

std::optional<InputEvent> X11Display::onKeyRelease(const xcb_key_release_event_t& k) {
    if (isAutoRepeat(k)) return keyEvent(k, true);
    return keyEvent(k, false);
}

std::optional<InputEvent> X11Display::onMap(const xcb_map_notify_event_t& m) {
    Native* n = find(idOf(m.window));
    if (n) n->hidden = false;
    if (n) n->reused = false;
    if (n && n->focusOnMap) {
        n->focusOnMap = false;
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, n->window, XCB_CURRENT_TIME);
    }
    if (n && n->role == Role::Icon) askPlaceAgain(*n);
    return std::nullopt;
}

// An unmap that came after Sunaro's last map of a window it still shows was
// made by someone else (another client, the window manager iconifying it, or
// reparenting it, after which it maps the window again). One sent by a client
// as an event unmapped nothing.
std::optional<InputEvent> X11Display::onUnmap(const xcb_unmap_notify_event_t& u) {
    Native* n = find(idOf(u.window));
    if (!n || !n->mapped || (u.response_type & ~kResponseMask) != 0) return std::nullopt;
    const std::uint32_t sequence = reinterpret_cast<const xcb_generic_event_t&>(u).full_sequence;
    if (static_cast<std::int32_t>(sequence - n->mapSequence) >= 0) n->hidden = true;
    return std::nullopt;
}

std::optional<InputEvent> X11Display::onDestroy(const xcb_destroy_notify_event_t& d) {
    // Sunaro forgets its own windows before it destroys them: a window still
    // known here was destroyed by another client.
    const NativeId id = idOf(d.window);
    Native* n = find(id);
    if (!n) return std::nullopt;
    forget(id, *n, Drop::WindowGone);
    InputEvent out;
    out.kind = InputEvent::Kind::Destroyed;
    out.window = id;
    return out;
}

std::optional<InputEvent> X11Display::onConfigure(const xcb_configure_notify_event_t& c) {
    if (c.window != screen_->root || (c.width == real_.width && c.height == real_.height))
        return std::nullopt;
    real_ = Size{c.width, c.height};
    readWorkArea();
    InputEvent out;
    out.kind = InputEvent::Kind::WorkAreaChanged;
    return out;
}

std::optional<InputEvent> X11Display::onProperty(const xcb_property_notify_event_t& p) {
    if (p.window == screen_->root) {
        if (p.atom == ewmh_._NET_CLIENT_LIST_STACKING) keepIconsAboveDesktops();
        if (p.atom == ewmh_._NET_SUPPORTED) followWindowManager();
        if (p.atom != ewmh_._NET_WORKAREA && p.atom != ewmh_._NET_CURRENT_DESKTOP) return std::nullopt;
        const Rect before = workArea_;
        readWorkArea();
        if (before == workArea_) return std::nullopt;
        InputEvent out;
        out.kind = InputEvent::Kind::WorkAreaChanged;
        return out;
    }
    // A window manager that iconifies or hides the desktop icon anyway: it
    // is shown again at once. Another window it iconifies is hidden, until
    // the window manager opens it or Sunaro shows it again.
    Native* n = find(idOf(p.window));
    if (p.atom != wmState_ || !n || !n->visible || !isIconic(n->window)) return std::nullopt;
    if (n->role == Role::Icon) {
        xcb_map_window(c_, n->window);
    } else if (n->mapped) {
        n->hidden = true;
    }
    return std::nullopt;
}

std::optional<InputEvent> X11Display::onClientMessage(const xcb_client_message_event_t& m) {
    if (m.type != ewmh_.WM_PROTOCOLS || m.data.data32[0] != wmDeleteWindow_) return std::nullopt;
    InputEvent out;
    out.kind = InputEvent::Kind::CloseRequest;
    out.window = idOf(m.window);
    if (!out.window) return std::nullopt;
    return out;
}

std::optional<InputEvent> X11Display::onKeyboardMapping(xcb_mapping_notify_event_t& m) {
    xcb_refresh_keyboard_mapping(keys_, &m);
    return std::nullopt;
}

struct X11Display::EventHandler {
    std::uint8_t type;
    std::optional<InputEvent> (*handle)(X11Display& d, xcb_generic_event_t* e);
};

template <class Event, auto On>
std::optional<InputEvent> X11Display::Handle(X11Display& d, xcb_generic_event_t* e) {
    return (d.*On)(*reinterpret_cast<Event*>(e));
}

// The X events the display listens to, each with its handlers: every
// handler of the event's type sees it, in the table's order, and the first
// event one gives is the display's. Any other type gives nothing, 0 among
// them: an error (a window another client destroyed, a grab refused).
const X11Display::EventHandler X11Display::kEventHandlers[] = {
    {XCB_BUTTON_PRESS, Handle<xcb_button_press_event_t, &X11Display::onButton>},
    {XCB_BUTTON_RELEASE, Handle<xcb_button_release_event_t, &X11Display::onButton>},
    {XCB_MOTION_NOTIFY, Handle<xcb_motion_notify_event_t, &X11Display::onMotion>},
    {XCB_KEY_PRESS, Handle<xcb_key_press_event_t, &X11Display::onKeyPress>},
    {XCB_KEY_RELEASE, Handle<xcb_key_release_event_t, &X11Display::onKeyRelease>},
    {XCB_MAP_NOTIFY, Handle<xcb_map_notify_event_t, &X11Display::onMap>},
    {XCB_UNMAP_NOTIFY, Handle<xcb_unmap_notify_event_t, &X11Display::onUnmap>},
    {XCB_DESTROY_NOTIFY, Handle<xcb_destroy_notify_event_t, &X11Display::onDestroy>},
    {XCB_CONFIGURE_NOTIFY, Handle<xcb_configure_notify_event_t, &X11Display::onConfigure>},
    {XCB_PROPERTY_NOTIFY, Handle<xcb_property_notify_event_t, &X11Display::onProperty>},
    {XCB_CLIENT_MESSAGE, Handle<xcb_client_message_event_t, &X11Display::onClientMessage>},
    {XCB_MAPPING_NOTIFY, Handle<xcb_mapping_notify_event_t, &X11Display::onKeyboardMapping>},
    {XCB_SELECTION_REQUEST, Handle<xcb_selection_request_event_t, &X11Display::onSelectionRequest>},
    {XCB_SELECTION_CLEAR, Handle<xcb_selection_clear_event_t, &X11Display::onSelectionClear>},
    {XCB_PROPERTY_NOTIFY, Handle<xcb_property_notify_event_t, &X11Display::onTransferProperty>},
};

std::optional<InputEvent> X11Display::convert(xcb_generic_event_t* e) {
    if (shared_ && shared_->completes(*e)) return std::nullopt;
    const std::uint8_t type = e->response_type & kResponseMask;
    // Input for a reused popup's window from before it was shown again was
    // the last popup's (keys, buttons and motion share the event's layout).
    if (type >= XCB_KEY_PRESS && type <= XCB_MOTION_NOTIFY)
        if (const Native* n = find(idOf(reinterpret_cast<const xcb_button_press_event_t*>(e)->event));
            n && n->reused)
            return std::nullopt;
    std::optional<InputEvent> out;
    for (const EventHandler& h : kEventHandlers)
        if (h.type == type)
            if (auto given = h.handle(*this, e); given && !out) out = given;
    return out;
}

// The server went away: every window is gone, which ends the program the way
// any closed main window does.
void X11Display::connectionLost() {
    lost_ = true;
    lostCode_ = xcb_connection_has_error(c_);
    for (auto& [id, n] : windows_) {
        InputEvent out;
        out.kind = InputEvent::Kind::Destroyed;
        out.window = id;
        ready_.push_back(out);
    }
    windows_.clear();
    sparePopup_.reset();
    byWindow_.clear();
    capture_.reset();
    grabbed_ = 0;
}

std::optional<std::string> X11Display::lost() const {
    if (!lost_) return std::nullopt;
    std::string why = "the X display \"" + name_ + "\" went away: ";
    switch (lostCode_) {
        case XCB_CONN_CLOSED_REQ_LEN_EXCEED:
            why += "a request was too long for the server";
            break;
        case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
            why += "out of memory";
            break;
        case XCB_CONN_CLOSED_EXT_NOTSUPPORTED:
            why += "the server lacks an extension";
            break;
        default:
            why += "the connection to the X server broke";
            break;
    }
    return why;
}

// The oldest event converted ahead of its turn, if any.
std::optional<InputEvent> X11Display::nextReady() {
    if (ready_.empty()) return std::nullopt;
    InputEvent e = ready_.front();
    ready_.pop_front();
    return e;
}

std::optional<InputEvent> X11Display::wait(Milliseconds timeout) {
    if (auto e = nextReady()) return e;
    if (!lost_) {
        mapPending(timeout != 0);
        sendClickFocus();
        applyCapture();
        xcb_flush(c_);
    }
    raised_ = 0;
    if (timeout != kForever) timeout = (timeout + clockSpeed_ - 1) / clockSpeed_;
    const auto start = Clock::now();
    for (;;) {
        if (!lost_) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                auto out = convert(e);
                std::free(e);
                if (out) return out;
                if (!ready_.empty()) break;
            }
            if (xcb_connection_has_error(c_)) connectionLost();
        }
        if (auto e = nextReady()) return e;
        int wait = -1;
        if (timeout != kForever) {
            const auto spent =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            if (spent >= timeout) return std::nullopt;
            wait = static_cast<int>(timeout - spent);
        }
        if (lost_) {
            // Nothing will come any more; the caller's timers still run.
            if (wait < 0) return std::nullopt;
            poll(nullptr, 0, wait);
            return std::nullopt;
        }
        // What answering the events asked of the server (a restack, a place
        // asked again) goes before the wait.
        xcb_flush(c_);
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        // Once the program has been idle a moment, the first popup is made
        // ready (warmUp); then the wait goes on.
        if (!warmedUp_ && wait != 0) {
            const int moment = wait < 0 ? kIdleMoment : std::min(wait, kIdleMoment);
            if (poll(&p, 1, moment) == 0) warmUp();
            continue;
        }
        if (poll(&p, 1, wait) == 0) return std::nullopt;
    }
}

}  // namespace display
