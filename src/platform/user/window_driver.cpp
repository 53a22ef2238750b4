// The one record of the window layer's state, counts of live objects for
// leak checks, and the reset that lets each test start from an empty desktop.
#include "platform/user/layer_state.h"
#include "platform/user/user_driver.h"

namespace user::detail {

LayerState& Layer() {
    static LayerState state;
    return state;
}

}  // namespace user::detail

namespace user {

std::size_t LiveWindowCount() {
    return detail::Windows().live();
}

void ResetWindowLayer() {
    using namespace detail;
    // Destroyed one by one first, so that their procedures hear of it and
    // what they hold elsewhere (GDI objects, DCs) is given back.
    for (HWND t : std::vector<HWND>(ZOrder()))
        if (IsWindow(t)) DestroyWindow(t);
    Layer() = LayerState{};
    Screen().capturePointer(std::nullopt);
}

}  // namespace user
