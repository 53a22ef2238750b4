// Input routing: the window under the pointer in client or frame coordinates,
// capture sending everything to the capturing window, disabled windows and
// modal loops, double-clicks, the keyboard focus.
#include "user/user_core_fixture.h"

namespace {

// Plays mouse and key events on the test screen and checks which window's procedure gets which
// message. Events given to screen wait until RunPendingMessages or a modal loop delivers them, and
// RecordingProcedure notes each message in the log behind Record(). Tests clear that log after
// their setup, so that the counts cover only the input under test. The procedure here takes the
// capture on a right press and gives it up on the release, and records both like the others.
LRESULT CapturingProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RBUTTONDOWN) SetCapture(w);
    if (message == WM_RBUTTONUP) ReleaseCapture();
    return RecordingProcedure(w, message, wParam, lParam);
}

class InputTest : public UserCoreTest {
protected:
    void SetUp() override {
        UserCoreTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = CapturingProcedure;
        wc.lpszClassName = "Capturer";
        RegisterClass(&wc);
        WNDCLASS dbl{};
        // Only a class with this style gets WM_LBUTTONDBLCLK; windows of other classes see a
        // second WM_LBUTTONDOWN instead.
        dbl.style = CS_DBLCLKS;
        dbl.lpfnWndProc = RecordingProcedure;
        dbl.lpszClassName = "DoubleClicks";
        RegisterClass(&dbl);
    }
};

// Mouse messages carry x in the low word and y in the high word. The cast to a signed 16-bit value
// matters for points left of or above the origin: 0xFFFF must read as -1, not 65535.
POINT ParamPoint(LPARAM l) {
    return POINT{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(l))),
                 static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(l)))};
}

TEST_F(InputTest, ClicksArriveInClientCoordinatesOrAsFrameMessages) {
    HWND w = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 100);
    user::RunPendingMessages();
    Record().log.clear();
    screen.click(150, 150);  // client
    // The window's top edge is at 100, so y 105 lies in the caption, while y 150 is well inside
    // the client area.
    screen.click(150, 105);  // caption
    user::RunPendingMessages();
    ASSERT_EQ(Record().count(w, WM_LBUTTONDOWN), 1);
    // The client area's corner on the screen; taking it from the clicked point gives the client
    // coordinates expected in lParam.
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    const POINT p = ParamPoint(Record().last(w, WM_LBUTTONDOWN)->lParam);
    EXPECT_EQ(p.x, 150 - origin.x);
    EXPECT_EQ(p.y, 150 - origin.y);
    ASSERT_EQ(Record().count(w, WM_NCLBUTTONDOWN), 1);
    EXPECT_EQ(Record().last(w, WM_NCLBUTTONDOWN)->wParam, HTCAPTION);
    EXPECT_EQ(ParamPoint(Record().last(w, WM_NCLBUTTONDOWN)->lParam).y, 105);  // screen coordinates
}

TEST_F(InputTest, CaptureSendsTheReleaseToTheCapturingWindowWhereverThePointerIs) {
    HWND a = CreateWindow("Capturer", "A", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, HWND{}, HMENU{},
                          HINSTANCE{}, nullptr);
    HWND b = Make(WS_POPUP | WS_VISIBLE, 300, 300, 100, 100);
    user::RunPendingMessages();
    Record().log.clear();
    // The press lands on a, whose procedure then takes the capture. The move and the release
    // happen over b but must still go to a.
    screen.press(50, 50, display::Button::Right);
    screen.move(350, 350);
    screen.release(350, 350, display::Button::Right);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(a, WM_RBUTTONDOWN), 1);
    ASSERT_EQ(Record().count(a, WM_RBUTTONUP), 1);
    // Window a is a popup without a frame at 0,0, so its client coordinates equal screen
    // coordinates and 350 stays 350, far outside its own 100 by 100 area.
    const POINT up = ParamPoint(Record().last(a, WM_RBUTTONUP)->lParam);
    EXPECT_EQ(up.x, 350);
    EXPECT_EQ(up.y, 350);
    EXPECT_EQ(Record().count(a, WM_MOUSEMOVE), 1);
    for (UINT m : Record().messagesOf(b)) EXPECT_FALSE(m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK) << m;
    EXPECT_FALSE(GetCapture());
    // Without capture the same release reaches the window under the pointer.
    screen.release(350, 350, display::Button::Right);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(b, WM_RBUTTONUP), 1);
}

TEST_F(InputTest, DisabledWindowGetsNoInputAndEnableIsReported) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    user::RunPendingMessages();
    // EnableWindow returns whether the window was disabled before the call: FALSE here, TRUE when
    // it is enabled again below.
    EXPECT_FALSE(EnableWindow(w, FALSE));
    EXPECT_EQ(Record().last(w, WM_ENABLE)->wParam, FALSE);
    EXPECT_FALSE(IsWindowEnabled(w));
    Record().log.clear();
    screen.click(10, 10);
    screen.key('X', 'x');
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(w, WM_LBUTTONDOWN), 0);
    // Both kinds are added up because a key pressed while no window has the focus arrives as
    // WM_SYSKEYDOWN.
    EXPECT_EQ(Record().count(w, WM_KEYDOWN) + Record().count(w, WM_SYSKEYDOWN), 0);
    EXPECT_TRUE(EnableWindow(w, TRUE));
    screen.click(10, 10);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(w, WM_LBUTTONDOWN), 1);
}

TEST_F(InputTest, ModalLoopBlocksItsOwnersInputUntilItEnds) {
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND modal = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, 200, 200, 100, 100, owner);
    user::RunPendingMessages();
    Record().log.clear();
    bool ownerWasEnabled = true;
    const DWORD t = clock.now();
    screen.at(t + 10, [&] {
        ownerWasEnabled = IsWindowEnabled(owner) != 0;
        screen.click(10, 10);
        screen.key('Q', 'q');
    });
    screen.at(t + 20, [&] { screen.click(250, 250); });
    // Ended from inside the loop, as a modal window's own handler would.
    screen.at(t + 30, [&] {
        user::EndModalLoop(modal);
        PostMessage(modal, WM_USER, 0, 0);
    });
    EXPECT_TRUE(user::RunModalLoop(owner, modal, nullptr, nullptr));
    EXPECT_FALSE(ownerWasEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(Record().count(owner, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Record().count(owner, WM_KEYDOWN) + Record().count(owner, WM_SYSKEYDOWN), 0);
    EXPECT_EQ(Record().count(modal, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(clock.now(), t + 30);
}

// A modal window that another program destroys ends its run at once: the
// click that comes right after it reaches the owner.
TEST_F(InputTest, ModalWindowDestroyedFromOutsideGivesItsOwnerTheNextClick) {
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND modal = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, 200, 200, 100, 100, owner);
    user::RunPendingMessages();
    Record().log.clear();
    const DWORD t = clock.now();
    screen.at(t + 10, [&] {
        screen.destroyFromOutside(screen.windowAt(250, 250));
        screen.click(10, 10);
    });
    screen.at(t + 20, [&] { PostMessage(owner, WM_USER, 0, 0); });  // a loop still running sees it gone
    EXPECT_TRUE(user::RunModalLoop(owner, modal, nullptr, nullptr));
    user::RunPendingMessages();
    EXPECT_FALSE(IsWindow(modal));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(Record().count(owner, WM_LBUTTONDOWN), 1) << "the click after the destruction was lost";
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskAndWithinTime) {
    HWND plain = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND dbl = CreateWindow("DoubleClicks", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, HWND{}, HMENU{},
                            HINSTANCE{}, nullptr);
    user::RunPendingMessages();
    Record().log.clear();
    // The same gesture on both windows: two presses for the plain class, one press and one
    // double-click for the other.
    screen.doubleClick(10, 10);
    screen.doubleClick(210, 10);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(plain, WM_LBUTTONDOWN), 2);
    EXPECT_EQ(Record().count(plain, WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(Record().count(dbl, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Record().count(dbl, WM_LBUTTONDBLCLK), 1);
    // Two clicks further apart in time are two single clicks.
    Record().log.clear();
    // This click follows the double-click above with no clock advance in between, and still counts
    // as a first click: a third click does not make another double-click.
    screen.click(210, 10);
    user::RunPendingMessages();
    clock.advance(600);
    screen.click(210, 10);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(dbl, WM_LBUTTONDOWN), 2);
}

// A click on a window disabled by a modal run brings up the modal window:
// the one its owner owns, or, when that one is disabled by a modal window
// of its own, the innermost.
TEST_F(InputTest, AClickOnADisabledOwnerActivatesItsModalWindow) {
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        HWND modal = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 0, 100, 100, owner);
        HWND inner = depth == 2 ? Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 200, 100, 100, modal) : modal;
        HWND other = Make(WS_POPUP | WS_VISIBLE, 150, 300, 100, 100);
        EnableWindow(owner, FALSE);
        if (depth == 2) EnableWindow(modal, FALSE);
        SetActiveWindow(other);
        user::RunPendingMessages();
        Record().log.clear();
        screen.click(10, 10);
        user::RunPendingMessages();
        EXPECT_EQ(GetActiveWindow(), inner);
        EXPECT_EQ(Record().count(owner, WM_LBUTTONDOWN), 0);
        EXPECT_EQ(WindowFromPoint(POINT{350, depth == 2 ? 250 : 50}), inner);
        user::ResetWindowLayer();
    }
}

// A window that goes (hidden, destroyed, or destroyed while hidden and
// still active) hands the activation to its owner first, even with another
// window above the owner.
TEST_F(InputTest, AWindowGoingHandsTheActivationToItsOwnerFirst) {
    enum Way { Hidden, Destroyed, DestroyedHidden };
    for (Way way : {Hidden, Destroyed, DestroyedHidden}) {
        SCOPED_TRACE(way);
        HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        HWND other = Make(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
        HWND owned = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 100, 100, owner);
        if (way == DestroyedHidden) ShowWindow(owned, SW_HIDE);
        SetActiveWindow(other);
        SetActiveWindow(owned);
        ASSERT_EQ(GetActiveWindow(), owned);
        if (way == Hidden)
            ShowWindow(owned, SW_HIDE);
        else
            DestroyWindow(owned);
        EXPECT_EQ(GetActiveWindow(), owner);
        user::ResetWindowLayer();
    }
}

// Owned windows stay above their owner however the owner comes up: raised,
// activated, or clicked.
TEST_F(InputTest, OwnedWindowsStayAboveTheirOwner) {
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND owned = Make(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100, owner);
    HWND other = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        SetActiveWindow(owner);
        SetActiveWindow(other);  // which comes to the top
        ASSERT_EQ(WindowFromPoint(POINT{120, 120}), other);
        if (way == 0) BringWindowToTop(owner);
        if (way == 1) SetActiveWindow(owner);
        // way 2: a click on the owner, which activates it
        if (way == 2) screen.click(10, 10);
        user::RunPendingMessages();
        EXPECT_EQ(WindowFromPoint(POINT{120, 120}), owned);
        EXPECT_EQ(WindowFromPoint(POINT{160, 10}), owner);
    }
}

// The second click is a double-click within the double-click time, its end
// included, and within half the double-click rectangle (SM_CXDOUBLECLK by
// SM_CYDOUBLECLK) each way, its edge included; any further is a click.
TEST_F(InputTest, DoubleClickTimeAndPlaceIncludeTheirEdges) {
    struct Case {
        DWORD gap;
        int dx, dy;
        bool doubled;
    };
    const Case cases[] = {
        {0, 0, 0, true},     {500, 0, 0, true},  {501, 0, 0, false}, {100, 2, 0, true},
        {100, -3, 0, false}, {100, 0, -2, true}, {100, 0, 3, false}, {100, 2, 2, true},
    };
    HWND dbl = CreateWindow("DoubleClicks", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, HWND{}, HMENU{},
                            HINSTANCE{}, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gap << " ms, " << c.dx << "," << c.dy);
        clock.advance(1000);  // the last click is long past
        user::RunPendingMessages();
        Record().log.clear();
        screen.click(250, 50);
        user::RunPendingMessages();
        clock.advance(c.gap);
        screen.click(250 + c.dx, 50 + c.dy);
        user::RunPendingMessages();
        EXPECT_EQ(Record().count(dbl, WM_LBUTTONDBLCLK), c.doubled ? 1 : 0);
        EXPECT_EQ(Record().count(dbl, WM_LBUTTONDOWN), c.doubled ? 1 : 2);
    }
}

// Client mouse messages carry in wParam the buttons held (MK_LBUTTON,
// MK_RBUTTON) and the keys (MK_SHIFT, MK_CONTROL) as the key state has them.
TEST_F(InputTest, MouseMessagesCarryTheButtonsAndKeysHeld) {
    struct Case {
        unsigned modifiers;  // held while the button goes down, moves and comes up
        display::Button button;
        WPARAM held;  // besides the button
        WPARAM buttonKey;
    };
    const Case cases[] = {
        {0, display::Button::Left, 0, MK_LBUTTON},
        {display::kShift, display::Button::Left, MK_SHIFT, MK_LBUTTON},
        {display::kControl, display::Button::Left, MK_CONTROL, MK_LBUTTON},
        {display::kShift | display::kControl, display::Button::Right, MK_SHIFT | MK_CONTROL, MK_RBUTTON},
    };
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    user::RunPendingMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        if (c.modifiers & display::kShift) screen.keyDown(VK_SHIFT, 0, c.modifiers);
        if (c.modifiers & display::kControl) screen.keyDown(VK_CONTROL, 0, c.modifiers);
        Record().log.clear();
        screen.press(50, 50, c.button);
        screen.move(60, 60);
        screen.release(60, 60, c.button);
        user::RunPendingMessages();
        const UINT down = c.button == display::Button::Left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
        ASSERT_TRUE(Record().last(w, down) && Record().last(w, WM_MOUSEMOVE) && Record().last(w, down + 1));
        EXPECT_EQ(Record().last(w, down)->wParam, c.held | c.buttonKey);
        EXPECT_EQ(Record().last(w, WM_MOUSEMOVE)->wParam, c.held | c.buttonKey);
        EXPECT_EQ(Record().last(w, down + 1)->wParam, c.held);  // the button is up now
        if (c.modifiers & display::kControl) screen.keyUp(VK_CONTROL, c.modifiers & ~display::kControl);
        if (c.modifiers & display::kShift) screen.keyUp(VK_SHIFT);
        user::RunPendingMessages();
    }
}

// A key the desktop delivers to one of the program's windows while none of
// them is active (at start, or back from another program) activates that
// window first; a key for no window of ours goes nowhere.
TEST_F(InputTest, KeyTypedOnAWindowWhenNoneIsActiveActivatesIt) {
    HWND icon = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    ShowWindow(icon, SW_MINIMIZE);
    user::RunPendingMessages();
    ASSERT_FALSE(GetActiveWindow());
    RECT r;
    GetWindowRect(icon, &r);
    // The pass without a window has to come first, since the pass on the icon leaves it active.
    for (bool onIcon : {false, true}) {
        SCOPED_TRACE(onIcon ? "typed on the icon" : "typed on no window of ours");
        Record().log.clear();
        display::InputEvent e;
        e.kind = display::InputEvent::Kind::KeyDown;
        e.virtualKey = 'A';
        e.character = 'a';
        // Zero stands for no window of ours; otherwise the point one pixel inside the icon's
        // corner picks the screen's window for it.
        e.window = onIcon ? screen.windowAt(r.left + 1, r.top + 1) : 0;
        screen.at(clock.now(), e);
        user::RunPendingMessages();
        EXPECT_EQ(GetActiveWindow() == icon, onIcon);
        EXPECT_EQ(Record().count(icon, WM_SYSKEYDOWN), onIcon ? 1 : 0);  // no focus on an icon
    }
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocus) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND a = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, "", 1);
    HWND b = Make(WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, top, "", 2);
    SetFocus(a);
    Record().log.clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    ASSERT_EQ(Record().count(a, WM_KILLFOCUS), 1);
    // Each message names the other side: WM_KILLFOCUS carries the window that gains the focus,
    // WM_SETFOCUS the one that lost it.
    EXPECT_EQ(Record().last(a, WM_KILLFOCUS)->wParam, b.value);
    ASSERT_EQ(Record().count(b, WM_SETFOCUS), 1);
    EXPECT_EQ(Record().last(b, WM_SETFOCUS)->wParam, a.value);
    screen.key('Z', 'z');
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(b, WM_KEYDOWN), 1);
    // A focused window that goes hands the focus to its parent.
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), top);
}

}  // namespace
