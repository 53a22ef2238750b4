// focus_holder FILE: another program on the desktop, as an editor would be.
// It opens a window titled "Focus holder", takes the keyboard once the window
// is shown, and appends the character of every key it is given to FILE at
// once, so a test can tell which keys reached it and which were lost.
#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: focus_holder FILE\n");
        return 2;
    }
    const int out = open(argv[1], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (out < 0 || xcb_connection_has_error(c)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_key_symbols_t* keys = xcb_key_symbols_alloc(c);

    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {0x3070B0, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 400, 300, 320, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    static constexpr char kTitle[] = "Focus holder";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::strlen(kTitle), kTitle);
    xcb_map_window(c, w);
    xcb_flush(c);

    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7F) {
            case XCB_MAP_NOTIFY:
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
                xcb_flush(c);
                break;
            case XCB_KEY_PRESS: {
                const auto* k = reinterpret_cast<xcb_key_press_event_t*>(e);
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(keys, k->detail, 0);
                if (sym >= 0x20 && sym < 0x7F) {
                    const char ch = static_cast<char>(sym);
                    if (write(out, &ch, 1) != 1) return 1;
                }
                break;
            }
            default:
                break;
        }
        std::free(e);
    }
    return 0;
}
