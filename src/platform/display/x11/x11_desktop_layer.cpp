// The icon among the desktop's own windows. A desktop-drawing program
// (xfdesktop, pcmanfm --desktop, plasmashell) puts a screen-sized window of
// the desktop type in the window manager's bottom layer, where the icon's
// desktop type puts it too; a click on the wallpaper raises that window over
// the icon. Two forms keep the icon above it and under every other window:
//   desktop form - the desktop type, and whenever the stacking shows a
//                  desktop window above the icon, a request to the window
//                  manager to restack the icon just above it
//                  (_NET_RESTACK_WINDOW); on every workspace, off the
//                  taskbar and the switcher, kept through "show desktop";
//   below form   - for a window manager that offers no restack request
//                  (xfwm4): a normal window kept in the layer below normal
//                  windows and above the desktop's (_NET_WM_STATE_BELOW),
//                  sticky and skipping the taskbar, the pager and the
//                  switcher.
// The form follows the running window manager: a new one that says what it
// supports (_NET_SUPPORTED) gets the form that suits it. And a window
// manager that puts new windows where it likes is asked again for the
// icon's place once it has mapped it.
#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/display/x11/x11_display_impl.h"

namespace display {

bool X11Display::wantsBelowForm() {
    xcb_ewmh_get_atoms_reply_t supported{};
    if (!xcb_ewmh_get_supported_reply(&ewmh_, xcb_ewmh_get_supported(&ewmh_, screenNumber_), &supported,
                                      nullptr))
        return false;  // no window manager: nothing restacks the icon
    const bool restacks = std::find(supported.atoms, supported.atoms + supported.atoms_len,
                                    ewmh_._NET_RESTACK_WINDOW) != supported.atoms + supported.atoms_len;
    const bool below = std::find(supported.atoms, supported.atoms + supported.atoms_len,
                                 ewmh_._NET_WM_STATE_BELOW) != supported.atoms + supported.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return !restacks && below;
}

void X11Display::followWindowManager() {
    const bool below = wantsBelowForm();
    for (auto& [id, n] : windows_)
        if (n.role == Role::Icon && n.belowForm != below) remake(n, Role::Icon, below);
}

bool X11Display::isDesktopWindow(xcb_window_t w, xcb_get_property_cookie_t cookie) {
    xcb_ewmh_get_atoms_reply_t types{};
    bool desktop = false;
    if (xcb_ewmh_get_wm_window_type_reply(&ewmh_, cookie, &types, nullptr)) {
        desktop = std::find(types.atoms, types.atoms + types.atoms_len, ewmh_._NET_WM_WINDOW_TYPE_DESKTOP) !=
                  types.atoms + types.atoms_len;
        xcb_ewmh_get_atoms_reply_wipe(&types);
    }
    desktopWindows_[w] = desktop;
    return desktop;
}

void X11Display::keepIconsAboveDesktops() {
    bool any = false;
    for (const auto& [id, n] : windows_) any = any || (n.role == Role::Icon && n.mapped && !n.belowForm);
    if (!any) return;
    xcb_ewmh_get_windows_reply_t stacking{};
    if (!xcb_ewmh_get_client_list_stacking_reply(
            &ewmh_, xcb_ewmh_get_client_list_stacking(&ewmh_, screenNumber_), &stacking, nullptr))
        return;
    const std::vector<xcb_window_t> order(stacking.windows, stacking.windows + stacking.windows_len);
    xcb_ewmh_get_windows_reply_wipe(&stacking);

    // Window types asked of the windows not seen before, all at once; a type
    // is set before a window is mapped and kept, so the answers are kept too.
    std::vector<std::pair<xcb_window_t, xcb_get_property_cookie_t>> asked;
    for (xcb_window_t w : order)
        if (!byWindow_.count(w) && !desktopWindows_.count(w))
            asked.emplace_back(w, xcb_ewmh_get_wm_window_type(&ewmh_, w));
    for (const auto& [w, cookie] : asked) isDesktopWindow(w, cookie);
    const std::unordered_set<xcb_window_t> listed(order.begin(), order.end());
    std::erase_if(desktopWindows_, [&](const auto& entry) { return !listed.count(entry.first); });

    for (const auto& [id, n] : windows_) {
        if (n.role != Role::Icon || !n.mapped || n.belowForm) continue;
        const auto self = std::find(order.begin(), order.end(), n.window);
        if (self == order.end()) continue;  // not managed yet
        xcb_window_t top = 0;
        for (auto it = self + 1; it != order.end(); ++it)
            if (auto known = desktopWindows_.find(*it); known != desktopWindows_.end() && known->second)
                top = *it;
        if (top) xcb_ewmh_request_restack_window(&ewmh_, screenNumber_, n.window, top, XCB_STACK_MODE_ABOVE);
    }
}

void X11Display::askPlaceAgain(const Native& n) {
    auto* at = xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, n.window, screen_->root, 0, 0), nullptr);
    if (!at) return;
    const int x = at->dst_x, y = at->dst_y;
    std::free(at);
    if (x == toScreen(n.bounds.left) && y == toScreen(n.bounds.top)) return;
    const std::uint32_t place[] = {static_cast<std::uint32_t>(toScreen(n.bounds.left)),
                                   static_cast<std::uint32_t>(toScreen(n.bounds.top))};
    xcb_configure_window(c_, n.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
}

}  // namespace display
