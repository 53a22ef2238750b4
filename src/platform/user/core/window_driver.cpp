// The one record of the core's state, the calls it hands up to the rooms
// above it, and the count of live windows for leak checks.
#include "platform/user/core/layer_state.h"
#include "platform/user/core/upper_rooms.h"
#include "platform/user/user_driver.h"

namespace user::detail {

LayerState& Layer() {
    static LayerState state;
    return state;
}

UpperRooms& Rooms() {
    static UpperRooms rooms;
    return rooms;
}

}  // namespace user::detail

namespace user {

std::size_t LiveWindowCount() {
    return detail::Windows().live();
}

}  // namespace user
