// Counts of live objects for leak checks, and the reset that lets each test
// start from an empty desktop.
#include "platform/user/user_driver.h"
#include "platform/user/window_state.h"

namespace user::detail {
void ClearQueue();
void ClearInputOwners();
void ClearInputState();
void ClearMove();
}  // namespace user::detail

namespace user {

std::size_t LiveWindowCount() {
    return detail::Windows().live();
}

void ResetWindowLayer() {
    using namespace detail;
    for (HWND t : std::vector<HWND>(ZOrder()))
        if (IsWindow(t)) DestroyWindow(t);
    ClearTimers();
    ClearQueue();
    ClearMenus();
    ClearIcons();
    ClearInputOwners();
    ClearInputState();
    ClearMove();
    if (auto* d = &Screen()) d->capturePointer(std::nullopt);
}

}  // namespace user
