// The nested message loop of modal windows (message boxes, dialogs): the
// owner is disabled while it runs, so the owner gets no input, and enabled
// again before the modal window goes, so the owner gets the activation back.
#include <utility>
#include <vector>

#include "platform/user/core/layer_state.h"

namespace user::detail {
namespace {

std::vector<ModalRun>& Runs() {
    return Layer().modalRuns;
}

// Enables the owner the run disabled, once.
void GiveBackOwner(ModalRun& run) {
    const HWND owner = std::exchange(run.disabledOwner, HWND{});
    if (IsWindow(owner)) EnableWindow(owner, TRUE);
}

}  // namespace
}  // namespace user::detail

namespace user {

bool RunModalLoop(HWND owner, HWND modal, ModalStart start, ModalFilter filter) {
    using namespace detail;
    const bool disable = owner && IsWindow(owner) && IsWindowEnabled(owner);
    if (disable) EnableWindow(owner, FALSE);
    // Runs nest strictly, so this one keeps its place until it ends.
    const std::size_t at = Runs().size();
    Runs().push_back(ModalRun{modal, disable ? owner : HWND{}});
    if (start) start(modal);
    bool quit = false;
    while (IsWindow(modal) && !Runs()[at].ended) {
        MSG msg;
        if (!GetMessage(&msg, HWND{}, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
            quit = true;
            break;
        }
        if (filter && filter(modal, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    GiveBackOwner(Runs()[at]);
    Runs().resize(at);
    // A modal window that hid while its owner was still disabled (it was
    // destroyed) handed the activation elsewhere, or to no window at all.
    if (disable && IsWindow(owner) && !IsWindowVisible(modal)) {
        const HWND active = GetActiveWindow();
        if (IsWindowVisible(owner) && (!active || active == modal)) SetActiveWindow(owner);
    }
    return !quit;
}

void EndModalLoop(HWND modal) {
    using namespace detail;
    for (auto run = Runs().rbegin(); run != Runs().rend(); ++run) {
        if (run->modal != modal || run->ended) continue;
        run->ended = true;
        GiveBackOwner(*run);
        return;
    }
}

}  // namespace user
