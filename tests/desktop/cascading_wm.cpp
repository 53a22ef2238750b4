// cascading_wm: a window manager of the kind that places every new window
// where it likes (at 32,32, as weston's X window manager cascades them),
// whatever the window asks for; later requests to move or size it are
// granted. It frames nothing and takes no focus. Runs until killed.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* e = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &redirect))) {
        std::free(e);
        std::fprintf(stderr, "cascading_wm: another window manager runs\n");
        return 1;
    }
    std::puts("managing");
    std::fflush(stdout);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7F) {
            case XCB_MAP_REQUEST: {
                const auto& m = *reinterpret_cast<xcb_map_request_event_t*>(e);
                const std::uint32_t place[] = {32, 32};
                xcb_configure_window(c, m.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
                xcb_map_window(c, m.window);
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto& r = *reinterpret_cast<xcb_configure_request_event_t*>(e);
                std::uint32_t values[7];
                int n = 0;
                std::uint16_t mask = 0;
                const auto take = [&](std::uint16_t bit, std::uint32_t v) {
                    if (r.value_mask & bit) {
                        mask |= bit;
                        values[n++] = v;
                    }
                };
                take(XCB_CONFIG_WINDOW_X, static_cast<std::uint32_t>(r.x));
                take(XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(r.y));
                take(XCB_CONFIG_WINDOW_WIDTH, r.width);
                take(XCB_CONFIG_WINDOW_HEIGHT, r.height);
                take(XCB_CONFIG_WINDOW_BORDER_WIDTH, r.border_width);
                take(XCB_CONFIG_WINDOW_SIBLING, r.sibling);
                take(XCB_CONFIG_WINDOW_STACK_MODE, r.stack_mode);
                xcb_configure_window(c, r.window, mask, values);
                break;
            }
            default:
                break;
        }
        std::free(e);
        xcb_flush(c);
    }
    return 0;
}
