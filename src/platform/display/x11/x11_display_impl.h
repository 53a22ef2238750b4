// The X11 display itself, through xcb. Every native window is an undecorated
// X window placed by its outer rectangle; its picture lives in a server
// pixmap that is also the window's background, so the server repaints an
// exposed window by itself and a window is mapped only once its first
// picture is in place (a reused or new window never shows stale pixels).
// Window roles:
//   Icon   - a desktop icon: below other windows, on every workspace, off the
//            taskbar, the pager and the window switcher;
//   Popup  - override-redirect: placed exactly, on top, never focused; the
//            last one's X window and pixmap serve the next, so a popup is
//            shown with no window made;
//   Dialog, Normal - managed, undecorated (the window layer draws frames).
// Keyboard: Sunaro takes the X input focus only for a click on one of its
// windows, for a window it opens while it already holds the focus, and to
// hand the focus on when its focused window goes; never for a window opened
// by itself (a timer's popup), whatever the window layer does with its own
// focus.
// Scale: every program pixel is scale x scale screen pixels; the window layer
// sees the screen size divided by the scale.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_keysyms.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/x11/x11_server_scale.h"
#include "platform/display/x11/x11_shared_pixels.h"

namespace display {

class X11Display final : public Display {
public:
    // Takes the open connection; `screen` is its screen number.
    // `name` is the display's name, for what is said when it goes away.
    X11Display(xcb_connection_t* connection, std::string name, int screen, int scale, int clockSpeed);
    ~X11Display() override;
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    Size screenSize() const override;
    Rect workArea() const override { return workArea_; }
    NativeId create(Rect screenRect, Role role, std::string_view title) override;
    void destroy(NativeId id) override;
    void setBounds(NativeId id, Rect screenRect) override;
    void setVisible(NativeId id, bool visible) override;
    void setTitle(NativeId id, std::string_view title) override;
    void setRole(NativeId id, Role role) override;
    void setShape(NativeId id, std::span<const Rect> opaque) override;
    void setOwner(NativeId id, NativeId owner) override;
    void raise(NativeId id) override;
    void present(NativeId id, const gdi::Surface& whole, Rect dirty) override;
    void setProgramIcon(const gdi::Surface& argb) override;
    void capturePointer(std::optional<NativeId> id) override;
    std::optional<InputEvent> wait(Milliseconds timeout) override;
    std::optional<std::string> lost() const override;
    void offerClipboardText(std::string_view utf8) override;
    bool clipboardOffered() const override;

private:
    struct Native {
        xcb_window_t window = 0;
        xcb_pixmap_t pixmap = 0;  // the picture, in screen pixels
        int pixmapWidth = 0;
        int pixmapHeight = 0;
        Role role = Role::Normal;
        Rect bounds;  // program pixels
        std::string title;
        bool visible = false;     // what the window layer asked for
        bool mapped = false;      // what the server was told
        bool fresh = true;        // the pixmap holds nothing yet
        bool current = false;     // presented since it was last hidden
        bool focusOnMap = false;  // take the focus once the window is viewable
        bool belowForm = false;   // an icon kept in the layer below normal windows
        // Mapped as asked, then unmapped by another client or iconified by
        // the window manager: raise() shows it again.
        bool hidden = false;
        std::uint32_t mapSequence = 0;  // the request that last mapped it
        // A popup's window shown again: until its map is seen, what comes
        // for it was meant for the popup before.
        bool reused = false;
        std::vector<Rect> shape;  // the parts that show (program pixels); empty: all
        NativeId owner = 0;
    };

    // ---- windows (x11_windows.cpp) ----
    Native* find(NativeId id);
    NativeId idOf(xcb_window_t w) const;
    xcb_window_t makeWindow(const Native& n);
    void map(Native& n);
    // Whether the window had the keyboard (handed on by then).
    bool unmap(Native& n);
    // What the display holds of a window it lets go (its grab, its place in
    // the look-up, a focus or raise pending for it); `windowGone`: the server
    // has destroyed it already.
    void letGo(const Native& n, bool windowGone);
    // What goes with a native window's X window: everything; all but the
    // picture (a new role's window shows it); all but the window itself
    // (another client destroyed it).
    enum class Drop { All, KeepPixmap, WindowGone };
    void dropWindow(Native& n, Drop what);
    // The native window gone for good: its capture, its X window, its entry.
    void forget(NativeId id, Native& n, Drop what);
    // A popup's X window and picture kept, unmapped, for the next popup;
    // and taken again for it, at its place and with its title.
    void park(NativeId id, Native& n);
    // What the first popup would otherwise wait for, done while the program
    // idles: a kept popup window with a pixmap of a popup's usual size that
    // the server has drawn into, and the shared segment's room.
    void warmUp();
    void reuse(Native& n, Rect r, std::string_view title);
    bool focusIsOn(xcb_window_t w);
    // The keyboard for the window last clicked, asked of the server once the
    // windows that the click opened are shown.
    void sendClickFocus();
    void focusFallback();
    void keepPopupsOnTop();
    // A window hidden from outside while shown, mapped again and, under a
    // window manager, asked to be the active window (which opens an iconified
    // one).
    void showAgain(Native& n);
    void mapPending(bool blocking);
    // A new X window for the native window, in `role` (and, for an icon,
    // `belowForm`), over the same picture.
    void remake(Native& n, Role role, bool belowForm);
    // ---- the icon among desktop windows (x11_desktop_layer.cpp) ----
    bool wantsBelowForm();
    void followWindowManager();
    bool isDesktopWindow(xcb_window_t w, xcb_get_property_cookie_t typeCookie);
    void keepIconsAboveDesktops();
    // A window manager that placed the icon elsewhere than asked as it
    // mapped it is asked for the icon's place once more.
    void askPlaceAgain(const Native& n);
    // ---- properties (x11_window_properties.cpp) ----
    void describe(const Native& n);
    void setSizeHints(const Native& n);
    void applyShape(const Native& n);
    // WM_TRANSIENT_FOR and, for an owned window, the taskbar's skip state.
    void describeOwner(const Native& n);
    void setTitleProperties(xcb_window_t w, std::string_view title);
    void setUserTime(xcb_window_t w, xcb_timestamp_t time);
    void readWorkArea();
    bool isIconic(xcb_window_t w);
    // ---- pixels (x11_present.cpp) ----
    void ensurePixmap(Native& n, int width, int height);
    void putPlain(xcb_drawable_t to, const gdi::Surface& whole, Rect r);
    void putRows(const Native& n, const gdi::Surface& whole, Rect r);
    // ---- the clipboard and the primary selection (x11_selection.cpp) ----
    // An answer too big for one request, going out in pieces (INCR): each
    // piece when the requestor has deleted the one before.
    struct Transfer {
        xcb_window_t requestor = 0;
        xcb_atom_t property = 0;
        xcb_atom_t type = 0;
        std::string data;
        std::size_t sent = 0;
        bool done = false;  // the last piece is out; the empty one ends it
        std::chrono::steady_clock::time_point lastActive;
    };
    bool makeSelectionWindow();
    xcb_timestamp_t serverTime();
    bool answerSelection(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t target);
    bool sendSelectionText(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, std::string data);
    void dropStaleTransfers();
    std::optional<InputEvent> onSelectionRequest(const xcb_selection_request_event_t& e);
    std::optional<InputEvent> onSelectionClear(const xcb_selection_clear_event_t& e);
    std::optional<InputEvent> onTransferProperty(const xcb_property_notify_event_t& e);
    // ---- events (x11_events.cpp) ----
    void applyCapture();
    // The display's event for an X event, by its type's handler below; none
    // for an event the program need not hear of.
    std::optional<InputEvent> convert(xcb_generic_event_t* e);
    // One handler per X event type, taking the event as the server sent it.
    struct EventHandler;
    static const EventHandler kEventHandlers[];
    template <class Event, auto On>
    static std::optional<InputEvent> Handle(X11Display& d, xcb_generic_event_t* e);
    std::optional<InputEvent> onButton(const xcb_button_press_event_t& e);  // a press or a release
    std::optional<InputEvent> onMotion(const xcb_motion_notify_event_t& e);
    std::optional<InputEvent> onKeyPress(const xcb_key_press_event_t& e);
    std::optional<InputEvent> onKeyRelease(const xcb_key_release_event_t& e);
    std::optional<InputEvent> onMap(const xcb_map_notify_event_t& e);
    std::optional<InputEvent> onUnmap(const xcb_unmap_notify_event_t& e);
    std::optional<InputEvent> onDestroy(const xcb_destroy_notify_event_t& e);
    std::optional<InputEvent> onConfigure(const xcb_configure_notify_event_t& e);
    std::optional<InputEvent> onProperty(const xcb_property_notify_event_t& e);
    std::optional<InputEvent> onClientMessage(const xcb_client_message_event_t& e);
    std::optional<InputEvent> onKeyboardMapping(xcb_mapping_notify_event_t& e);
    std::optional<InputEvent> pointerEvent(InputEvent::Kind kind, xcb_window_t event, int rootX, int rootY,
                                           unsigned state);
    std::optional<InputEvent> keyEvent(const xcb_key_press_event_t& e, bool down);
    bool isAutoRepeat(const xcb_key_release_event_t& release);
    void connectionLost();
    std::optional<InputEvent> nextReady();

    int toScreen(int v) const { return v * scale_; }
    int toProgram(int v) const { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); }

    xcb_connection_t* c_;
    xcb_screen_t* screen_;
    int screenNumber_;
    int scale_;
    int clockSpeed_;
    xcb_ewmh_connection_t ewmh_{};
    xcb_atom_t wmDeleteWindow_ = 0;
    xcb_atom_t wmState_ = 0;
    xcb_atom_t motifHints_ = 0;
    xcb_atom_t kdeSkipSwitcher_ = 0;
    xcb_gcontext_t gc_ = 0;  // its foreground: the face of a window without a picture
    xcb_key_symbols_t* keys_ = nullptr;
    std::size_t maxRequestBytes_ = 0;
    Size real_;  // screen pixels
    Rect workArea_;
    std::vector<std::uint32_t> icon_;  // the _NET_WM_ICON property
    std::string host_;

    NativeId nextId_ = 1;
    std::unordered_map<NativeId, Native> windows_;
    std::optional<Native> sparePopup_;  // the last popup's window, kept for the next
    bool warmedUp_ = false;
    std::unordered_map<xcb_window_t, NativeId> byWindow_;
    // Other clients' windows seen in the stacking: whether each is a desktop
    // window.
    std::unordered_map<xcb_window_t, bool> desktopWindows_;
    std::optional<NativeId> capture_;
    xcb_window_t grabbed_ = 0;
    // The time of the last click or key on a Sunaro window: what lets a window
    // that Sunaro opens in answer take the focus.
    xcb_timestamp_t lastUserTime_ = 0;
    xcb_window_t clickFocus_ = 0;  // the clicked window, until its focus is asked for
    // The window last raised, while nothing since (a wait, a new window other
    // than a popup) can have put another above it: raising it again is a no-op.
    xcb_window_t raised_ = 0;
    std::deque<InputEvent> ready_;
    std::vector<std::uint32_t> scratch_;  // magnified rows on their way out
    std::unique_ptr<SharedPixels> shared_;
    // The text offered (UTF-8), the hidden window that owns the selections
    // for it, since when, and which of the two it still owns.
    std::string clipboardText_;
    xcb_window_t selectionWindow_ = 0;
    xcb_timestamp_t selectionTime_ = 0;
    bool ownsClipboard_ = false;
    bool ownsPrimary_ = false;
    xcb_atom_t clipboardAtom_ = 0;
    xcb_atom_t targetsAtom_ = 0;
    xcb_atom_t textAtom_ = 0;
    xcb_atom_t incrAtom_ = 0;
    xcb_atom_t timestampAtom_ = 0;
    std::vector<Transfer> transfers_;
    std::unique_ptr<ServerScale> serverScale_;  // above scale 1, with RENDER
    bool haveShape_ = false;                    // the server's SHAPE extension
    bool lost_ = false;
    int lostCode_ = 0;  // xcb's reason
    std::string name_;
};

}  // namespace display
