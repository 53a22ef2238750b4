// Programmer's errors in painting and in connecting the display stop a
// debug build at once, with the file and line of the check; a release build
// reports them and goes on.
#include <functional>

#include "user/user_core_fixture.h"

namespace {

// Paints by BeginPaint alone, leaving its DC out.
LRESULT ForgetfulProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        return 0;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

class PaintChecksDeathTest : public UserCoreTest {
protected:
    void SetUp() override {
        UserCoreTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = ForgetfulProcedure;
        wc.lpszClassName = "Forgetful";
        RegisterClass(&wc);
        window = Make(WS_POPUP | WS_VISIBLE, 10, 10, 100, 60);
        user::RunPendingMessages();
    }
    HWND window;
};

struct Misuse {
    const char* what;
    std::function<void(HWND)> act;
    const char* report;
};

const Misuse kMisuses[] = {
    {"EndPaint with no BeginPaint",
     [](HWND w) {
         PAINTSTRUCT ps{};
         EndPaint(w, &ps);
     },
     "paint.cpp:[0-9]+: USER: EndPaint without BeginPaint"},
    {"BeginPaint twice",
     [](HWND w) {
         PAINTSTRUCT first, second;
         BeginPaint(w, &first);
         BeginPaint(w, &second);
         EndPaint(w, &second);
         EndPaint(w, &first);
     },
     "paint.cpp:[0-9]+: USER: BeginPaint while"},
    {"WM_PAINT without EndPaint",
     [](HWND) {
         HWND forgetful = CreateWindow("Forgetful", "", WS_POPUP | WS_VISIBLE, 200, 10, 50, 50, HWND{},
                                       HMENU{}, HINSTANCE{}, nullptr);
         UpdateWindow(forgetful);
     },
     "message_queue.cpp:[0-9]+: USER: WM_PAINT answered without EndPaint"},
    {"ReleaseDC twice",
     [](HWND w) {
         HDC dc = GetDC(w);
         ReleaseDC(w, dc);
         ReleaseDC(w, dc);
     },
     "paint.cpp:[0-9]+: USER: ReleaseDC of a DC"},
    {"ReleaseDC of a memory DC",
     [](HWND w) {
         HDC memory = CreateCompatibleDC(HDC{});
         ReleaseDC(w, memory);
         DeleteDC(memory);
     },
     "ReleaseDC of a DC"},
};

TEST_F(PaintChecksDeathTest, MisusedPaintsAndDCsAreCaught) {
    for (const Misuse& m : kMisuses) {
        SCOPED_TRACE(m.what);
        EXPECT_DEBUG_DEATH(m.act(window), m.report);
    }
    // What may be given back without a DC to give back stays quiet.
    EXPECT_EQ(ReleaseDC(window, HDC{}), 0);
}

// The window layer shows on the display its caller connects, and on no
// other: a window made before one is connected is refused, and the display
// is not changed under live windows.
TEST_F(PaintChecksDeathTest, TheDisplayIsTheCallersAndStaysUnderItsWindows) {
    EXPECT_DEBUG_DEATH(user::SetDisplay(nullptr), "window_display.cpp:[0-9]+: USER: the display was changed");
    user::ResetWindowLayer();
    user::SetDisplay(nullptr);
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(CreateWindow("Forgetful", "", WS_POPUP, 0, 0, 50, 50, HWND{}, HMENU{},
                                                 HINSTANCE{}, nullptr)),
                       "window_lifetime.cpp:[0-9]+: USER: a window made before a display was connected");
}

}  // namespace
