// What the window manager and the panels read of a window (ICCCM and EWMH
// properties): names, class, icon, size and position hints, no decorations,
// the window type by role and, for the icon, its desktop-icon states; and
// the work area that the panels leave.
#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display/x11/x11_display_impl.h"

namespace display {
namespace {

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFFu;

// The window layer's titles are ISO 8859-1 bytes; _NET_WM_NAME is UTF-8.
std::string Utf8Of(std::string_view latin1) {
    std::string out;
    for (unsigned char ch : latin1) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// _MOTIF_WM_HINTS: flags (decorations given), functions, decorations (none),
// input mode, status.
constexpr std::uint32_t kNoDecorations[] = {2, 0, 0, 0, 0};

}  // namespace

void X11Display::setTitleProperties(xcb_window_t w, std::string_view title) {
    xcb_icccm_set_wm_name(c_, w, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(title.size()), title.data());
    const std::string utf8 = Utf8Of(title);
    xcb_ewmh_set_wm_name(&ewmh_, w, static_cast<std::uint32_t>(utf8.size()), utf8.data());
}

void X11Display::setUserTime(xcb_window_t w, xcb_timestamp_t time) {
    xcb_ewmh_set_wm_user_time(&ewmh_, w, time);
}

void X11Display::setSizeHints(const Native& n) {
    // Placed where the program says, at the size it says.
    xcb_size_hints_t hints{};
    const int width = std::max(1, toScreen(n.bounds.width())),
              height = std::max(1, toScreen(n.bounds.height()));
    xcb_icccm_size_hints_set_position(&hints, 1, toScreen(n.bounds.left), toScreen(n.bounds.top));
    xcb_icccm_size_hints_set_size(&hints, 1, width, height);
    xcb_icccm_size_hints_set_min_size(&hints, width, height);
    xcb_icccm_size_hints_set_max_size(&hints, width, height);
    xcb_icccm_set_wm_normal_hints(c_, n.window, &hints);
}

void X11Display::describe(const Native& n) {
    const xcb_window_t w = n.window;
    setTitleProperties(w, n.title);
    static constexpr char kClass[] = "sunaro\0Sunaro";
    xcb_icccm_set_wm_class(c_, w, sizeof kClass, kClass);
    xcb_ewmh_set_wm_pid(&ewmh_, w, static_cast<std::uint32_t>(getpid()));
    if (!host_.empty())
        xcb_icccm_set_wm_client_machine(c_, w, XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(host_.size()),
                                        host_.data());
    // A popup is never in a task list or a switcher: no icon to show there.
    if (!icon_.empty() && n.role != Role::Popup)
        xcb_ewmh_set_wm_icon(&ewmh_, XCB_PROP_MODE_REPLACE, w, static_cast<std::uint32_t>(icon_.size()),
                             icon_.data());

    xcb_atom_t type = ewmh_._NET_WM_WINDOW_TYPE_NORMAL;
    switch (n.role) {
        case Role::Popup:
            type = ewmh_._NET_WM_WINDOW_TYPE_POPUP_MENU;
            break;
        case Role::Icon:
            if (!n.belowForm) type = ewmh_._NET_WM_WINDOW_TYPE_DESKTOP;
            break;
        case Role::Dialog:
            type = ewmh_._NET_WM_WINDOW_TYPE_DIALOG;
            break;
        case Role::Normal:
            break;
    }
    xcb_ewmh_set_wm_window_type(&ewmh_, w, 1, &type);
    if (n.role == Role::Popup) return;

    xcb_icccm_set_wm_protocols(c_, w, ewmh_.WM_PROTOCOLS, 1, &wmDeleteWindow_);
    xcb_icccm_wm_hints_t hints{};
    xcb_icccm_wm_hints_set_input(&hints, 1);
    xcb_icccm_wm_hints_set_normal(&hints);
    xcb_icccm_set_wm_hints(c_, w, &hints);
    setSizeHints(n);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, motifHints_, motifHints_, 32, 5, kNoDecorations);
    if (n.role == Role::Icon) {
        // On every workspace, in no task list, pager or window switcher (KDE
        // has a state of its own for the switcher); the desktop form's type
        // does the rest (x11_desktop_layer.cpp), the below form's layer keeps
        // it under other windows and above the desktop's.
        xcb_atom_t states[] = {ewmh_._NET_WM_STATE_STICKY, ewmh_._NET_WM_STATE_SKIP_TASKBAR,
                               ewmh_._NET_WM_STATE_SKIP_PAGER, kdeSkipSwitcher_, ewmh_._NET_WM_STATE_BELOW};
        xcb_ewmh_set_wm_state(&ewmh_, w, n.belowForm ? 5 : 4, states);
        xcb_ewmh_set_wm_desktop(&ewmh_, w, kAllDesktops);
    }
}

void X11Display::describeOwner(const Native& n) {
    const Native* owner = n.owner ? find(n.owner) : nullptr;
    if (!owner || n.role == Role::Popup) return;
    xcb_icccm_set_wm_transient_for(c_, n.window, owner->window);
    if (n.role != Role::Icon) {
        xcb_atom_t state = ewmh_._NET_WM_STATE_SKIP_TASKBAR;
        xcb_ewmh_set_wm_state(&ewmh_, n.window, 1, &state);
    }
}

void X11Display::setProgramIcon(const gdi::Surface& argb) {
    icon_.clear();
    if (argb.empty()) return;
    icon_.push_back(static_cast<std::uint32_t>(argb.width()));
    icon_.push_back(static_cast<std::uint32_t>(argb.height()));
    icon_.insert(icon_.end(), argb.pixels().begin(), argb.pixels().end());
    for (const auto& [id, n] : windows_)
        if (n.role != Role::Popup)
            xcb_ewmh_set_wm_icon(&ewmh_, XCB_PROP_MODE_REPLACE, n.window,
                                 static_cast<std::uint32_t>(icon_.size()), icon_.data());
}

// The current workspace's work area, in the program's pixels, cut inward to
// whole pixels: the part of the screen it covers, and all of the screen when
// there is none, it covers none of the screen, or it is not a workspace's.
// Its numbers are another program's: the sums are taken in 64 bits.
void X11Display::readWorkArea() {
    std::int64_t left = 0, top = 0, right = real_.width, bottom = real_.height;
    std::uint32_t desktop = 0;
    xcb_get_property_cookie_t current = xcb_ewmh_get_current_desktop(&ewmh_, screenNumber_);
    xcb_get_property_cookie_t areas = xcb_ewmh_get_workarea(&ewmh_, screenNumber_);
    if (!xcb_ewmh_get_current_desktop_reply(&ewmh_, current, &desktop, nullptr)) desktop = 0;
    xcb_ewmh_get_workarea_reply_t reply{};
    if (xcb_ewmh_get_workarea_reply(&ewmh_, areas, &reply, nullptr)) {
        if (reply.workarea_len > 0) {
            const xcb_ewmh_geometry_t& g = reply.workarea[desktop < reply.workarea_len ? desktop : 0];
            const std::int64_t l = std::max<std::int64_t>(left, g.x), t = std::max<std::int64_t>(top, g.y);
            const std::int64_t r = std::min<std::int64_t>(right, std::int64_t{g.x} + g.width);
            const std::int64_t b = std::min<std::int64_t>(bottom, std::int64_t{g.y} + g.height);
            if (l < r && t < b) {
                left = l;
                top = t;
                right = r;
                bottom = b;
            }
        }
        xcb_ewmh_get_workarea_reply_wipe(&reply);
    }
    // Within the screen now, so each fits an int.
    workArea_ =
        Rect{static_cast<int>((left + scale_ - 1) / scale_), static_cast<int>((top + scale_ - 1) / scale_),
             static_cast<int>(right / scale_), static_cast<int>(bottom / scale_)};
    if (workArea_.empty()) workArea_ = Rect{0, 0, real_.width / scale_, real_.height / scale_};
}

bool X11Display::isIconic(xcb_window_t w) {
    auto* reply = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, wmState_, wmState_, 0, 1), nullptr);
    if (!reply) return false;
    const bool iconic = xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == 3;
    std::free(reply);
    return iconic;
}

}  // namespace display
