// The window layer's state as a whole: the reset that starts each test from
// an empty desktop, and the LPARAM pointer tokens kept with it.
#include "platform/user/lparam_pointer.h"
#include "user/user_core_fixture.h"

namespace {

using LayerStateTest = UserCoreTest;

RECT DefaultPlaced(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

TEST_F(LayerStateTest, ResetForgetsEverythingOneRunLeft) {
    HWND first = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    HWND second = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    ASSERT_TRUE(first && second);
    const RECT firstPlace = DefaultPlaced(first);
    EXPECT_NE(DefaultPlaced(second).left, firstPlace.left);  // the cascade moved on
    SetTimer(second, 1, 100, nullptr);
    SetCapture(second);
    screen.keyDown(VK_SHIFT);
    user::RunPendingMessages();
    ASSERT_LT(GetKeyState(VK_SHIFT), 0);
    PostMessage(HWND{}, WM_USER, 0, 0);
    PostQuitMessage(3);

    user::ResetWindowLayer();
    EXPECT_EQ(user::LiveWindowCount(), 0u);
    EXPECT_EQ(user::LiveTimerCount(), 0u);
    EXPECT_FALSE(GetCapture());
    EXPECT_FALSE(GetFocus());
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND{}, 0, 0, PM_REMOVE));  // neither the post nor the quit

    // Default positions start again where a fresh run starts them.
    HWND again = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(DefaultPlaced(again), firstPlace);
}

TEST_F(LayerStateTest, PointerTokensComeBackUntilTheirSlotIsGivenAway) {
    const char text[] = "kept";
    const LPARAM token = PointerToLParam(text);
    EXPECT_EQ(LParamToPointer<const char>(token), text);
    EXPECT_EQ(PointerToLParam(text), token);  // the same pointer, the same token
    EXPECT_EQ(PointerToLParam(nullptr), 0);
    EXPECT_EQ(LParamToPointer<const char>(0), nullptr);
    EXPECT_EQ(LParamToPointer<const char>(42), nullptr);  // a plain number

    // Once every slot of the ring has been used again, the old token is
    // refused rather than taken for the address now in its slot.
    static int others[5000];
    for (int& o : others) PointerToLParam(&o);
    EXPECT_EQ(LParamToPointer<const char>(token), nullptr);
}

}  // namespace
