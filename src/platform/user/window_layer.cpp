// The window layer as one: connecting it to a display, its rooms with it,
// and the reset that lets each test start from an empty desktop.
#include "platform/user/core/layer_state.h"
#include "platform/user/core/upper_rooms.h"
#include "platform/user/menu/menu_state.h"
#include "platform/user/user_driver.h"

namespace user {

void SetDisplay(display::Display* d) {
    using namespace detail;
    Rooms() = UpperRooms{LoadClassMenu, DestroyWindowMenus, TrackSystemMenu, MenuTrackingInput};
    UseDisplay(d);
}

void ResetWindowLayer() {
    using namespace detail;
    // Destroyed one by one first, so that their procedures hear of it and
    // what they hold elsewhere (GDI objects, DCs, menus) is given back.
    for (HWND t : std::vector<HWND>(ZOrder()))
        if (IsWindow(t)) DestroyWindow(t);
    DropClipboard();
    Layer() = LayerState{};
    MenuRoom() = MenuState{};
    if (display::Display* screen = Screen()) screen->capturePointer(std::nullopt);
}

}  // namespace user
