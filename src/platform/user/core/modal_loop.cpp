// The nested message loop of modal windows (message boxes, dialogs): the
// owner is disabled while it runs, so the owner gets no input, and enabled
// again before the modal window goes, so the owner gets the activation back.
#include "platform/user/core/window_state.h"

namespace user {

bool RunModalLoop(HWND owner, HWND modal, const bool* finished, ModalFilter filter) {
    const bool disable = owner && IsWindow(owner) && IsWindowEnabled(owner);
    if (disable) EnableWindow(owner, FALSE);
    bool quit = false;
    while (finished && !*finished) {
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
    if (disable && IsWindow(owner)) EnableWindow(owner, TRUE);
    return !quit;
}

}  // namespace user
