// Message order and routing: creation, painting, closing and destruction;
// send against post; the quit message; leaks after destruction.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "user/user_core_fixture.h"

namespace {

// Whether `want` appears in `got` in this order, other messages between.
bool InOrder(const std::vector<UINT>& got, const std::vector<UINT>& want) {
    // Each search resumes where the last one stopped. With got {WM_SIZE, WM_CREATE} and want
    // {WM_CREATE, WM_SIZE}, WM_CREATE is found at index 1, nothing is left to search for WM_SIZE,
    // and the result is false. An empty want is true.
    auto it = got.begin();
    for (UINT m : want) {
        it = std::find(it, got.end(), m);
        if (it == got.end()) return false;
        // Stepping past the match makes a message listed twice in want need two entries in got.
        ++it;
    }
    return true;
}

using MessagesTest = UserCoreTest;

TEST_F(MessagesTest, CreationSendsCreateInsideTheCallThenSizeAndMove) {
    HWND w = Make(WS_OVERLAPPEDWINDOW, 10, 20, 200, 100);
    ASSERT_TRUE(w);
    // No message loop has run yet, so whatever the log holds was sent from inside the creating
    // call.
    EXPECT_TRUE(InOrder(Record().messagesOf(w), {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    const Logged* size = Record().last(w, WM_SIZE);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(size->lParam)), client.right);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(size->lParam)), client.bottom);
    // Thick frame of 4 and a caption of 20 around the client area.
    EXPECT_EQ(client.right, 200 - 8);
    EXPECT_EQ(client.bottom, 100 - 8 - 19);
    POINT p{0, 0};
    ClientToScreen(w, &p);
    // The client origin is the window's corner plus its frame: 10 + 4 across, and 20 + 4 + 19 = 43
    // down.
    EXPECT_EQ(p.x, 14);
    EXPECT_EQ(p.y, 20 + 4 + 19);
    EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(MessagesTest, ShowAndPaintFrameThenBackgroundThenClientParentsFirst) {
    HWND top = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 120);
    HWND child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 30, top, "", 7);
    ASSERT_TRUE(top && child);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top);
    // Creation and activation have already logged messages; clearing here leaves just what the
    // pump causes, so the indexes below compare paints alone.
    Record().log.clear();
    user::RunPendingMessages();
    // The erase is expected after WM_PAINT because, as in Windows, BeginPaint sends it from inside
    // the paint handler.
    EXPECT_TRUE(InOrder(Record().messagesOf(top), {WM_NCPAINT, WM_PAINT, WM_ERASEBKGND}));
    EXPECT_EQ(Record().count(child, WM_PAINT), 1);
    // Both start at 0, so if the child's paint were missing the strict comparison below would fail
    // rather than pass by default.
    std::size_t topPaint = 0, childPaint = 0;
    for (std::size_t i = 0; i < Record().log.size(); ++i) {
        if (Record().log[i].message != WM_PAINT) continue;
        if (Record().log[i].hwnd == top) topPaint = i;
        if (Record().log[i].hwnd == child) childPaint = i;
    }
    EXPECT_LT(topPaint, childPaint);
    // The client area took the class's system-colour background; the caption is navy.
    const gdi::Surface shot = screen.screenshot();
    // Client point (60, 60) lies outside the child, which covers 10 to 59 across and 10 to 39
    // down, so it shows the parent's own background.
    POINT p{60, 60};
    ClientToScreen(top, &p);
    EXPECT_EQ(shot.at(p.x, p.y), 0xC0C0C0u);
    // This point is in screen coordinates: the window sits at (0, 0), so y = 5 falls in the
    // caption, below the 4 pixel frame.
    EXPECT_EQ(shot.at(20, 5), 0x000080u);
    // Nothing left to paint: a second pump does nothing.
    EXPECT_EQ(user::RunPendingMessages(), 0);
}

TEST_F(MessagesTest, SendCallsAtOncePostWaitsForTheLoop) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    Record().log.clear();
    EXPECT_TRUE(PostMessage(w, WM_USER + 1, 5, 6));
    // The post is only queued so far; the send below overtakes it although it was made later.
    EXPECT_EQ(Record().count(w, WM_USER + 1), 0);
    SendMessage(w, WM_USER + 2, 0, 0);
    EXPECT_EQ(Record().count(w, WM_USER + 2), 1);
    user::RunPendingMessages();
    ASSERT_EQ(Record().count(w, WM_USER + 1), 1);
    EXPECT_EQ(Record().last(w, WM_USER + 1)->wParam, 5);
    EXPECT_EQ(Record().last(w, WM_USER + 1)->lParam, 6);
    // A stale handle is refused, never reached.
    DestroyWindow(w);
    EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(MessagesTest, CloseDestroysOwnedAndChildrenParentSeesChildrenInItsDestroy) {
    HWND top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 120);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, top, "", 1);
    HWND owned = Make(WS_POPUP | WS_VISIBLE, 50, 50, 20, 20, top);
    // For a popup GetParent gives the owner, so this shows the owner was recorded although the
    // window is no child.
    EXPECT_EQ(GetParent(owned), top);
    user::RunPendingMessages();
    Record().log.clear();
    PostMessage(top, WM_CLOSE, 0, 0);
    user::RunPendingMessages();
    EXPECT_FALSE(IsWindow(top) || IsWindow(child) || IsWindow(owned));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& l : Record().log)
        if (l.message == WM_DESTROY || l.message == WM_NCDESTROY) order.emplace_back(l.hwnd, l.message);
    // The owned popup goes completely before its owner hears WM_DESTROY. The child goes between
    // the owner's WM_DESTROY and WM_NCDESTROY, so a parent can still reach its children while it
    // handles WM_DESTROY.
    const std::vector<std::pair<HWND, UINT>> want = {{owned, WM_DESTROY},   {owned, WM_NCDESTROY},
                                                     {top, WM_DESTROY},     {child, WM_DESTROY},
                                                     {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(order, want);
}

// A WM_SIZE handler that makes windows of its own, while CreateWindow still
// has the new window in hand: the window it then moves must be the one made.
LRESULT CrowdingProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    // The id test limits this to the window under test. The windows made here get ids 100 to 299
    // and another class, so their own WM_SIZE does not come back here and recurse.
    if (message == WM_SIZE && GetWindowWord(w, GWW_ID) == 1) {
        for (int i = 0; i < 200; ++i)
            CreateWindow("Recorder", "", WS_CHILD, i, 0, 1, 1, GetParent(w),
                         HMENU(static_cast<WORD>(100 + i)), HINSTANCE{}, nullptr);
    }
    return RecordingProcedure(w, message, wParam, lParam);
}

TEST_F(MessagesTest, WindowsMadeWhileOneIsSizedLeaveItWhereItWasPut) {
    WNDCLASS wc{};
    wc.lpfnWndProc = CrowdingProcedure;
    wc.lpszClassName = "Crowding";
    RegisterClass(&wc);
    HWND top = Make(WS_POPUP, 0, 0, 400, 300);
    HWND child = CreateWindow("Crowding", "", WS_CHILD, 30, 40, 50, 20, top, HMENU(1), HINSTANCE{}, nullptr);
    ASSERT_TRUE(child);
    // 200 siblings, the child and the top window: the exact count also shows that the handler ran
    // for one WM_SIZE only.
    EXPECT_EQ(user::LiveWindowCount(), 202u);
    const Logged* move = Record().last(child, WM_MOVE);
    ASSERT_NE(move, nullptr);
    // WM_MOVE carries the client origin relative to the parent's client area; with no border on
    // the child, that is the very position passed to CreateWindow.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(move->lParam)), 30);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(move->lParam)), 40);
}

TEST_F(MessagesTest, RefusedCreationLeavesNoWindow) {
    EXPECT_FALSE(
        CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, HINSTANCE{}, nullptr));
    EXPECT_FALSE(Make(WS_CHILD, 0, 0, 1, 1, HWND(0x1234)));  // a child needs a real parent
    EXPECT_EQ(user::LiveWindowCount(), 0u);
}

TEST_F(MessagesTest, QuitEndsGetMessageWithItsCode) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    PostMessage(w, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    // The message posted before the quit is still delivered; only then does GetMessage return
    // false, with the exit code in wParam.
    ASSERT_TRUE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, HWND{}, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(MessagesTest, TranslateMessageTurnsAKeyIntoItsCharacterNext) {
    HWND w = Make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100);
    user::RunPendingMessages();
    Record().log.clear();
    screen.key('A', 'a');
    screen.key(VK_ESCAPE, 27);
    user::RunPendingMessages();
    std::vector<std::pair<UINT, WPARAM>> keys;
    for (const Logged& l : Record().log)
        if (l.hwnd == w && (l.message == WM_KEYDOWN || l.message == WM_CHAR || l.message == WM_KEYUP))
            keys.emplace_back(l.message, l.wParam);
    // Each WM_CHAR has to land between its key's down and up messages, and Escape makes a
    // character too (27).
    const std::vector<std::pair<UINT, WPARAM>> want = {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'},
                                                       {WM_KEYUP, 'A'},   {WM_KEYDOWN, VK_ESCAPE},
                                                       {WM_CHAR, 27},     {WM_KEYUP, VK_ESCAPE}};
    EXPECT_EQ(keys, want);
}

// The character a key makes is queued first, before anything already
// waiting in the queue (here a message posted after the key came), so it
// follows its key at once; with Alt held it is WM_SYSCHAR.
TEST_F(MessagesTest, TheCharacterComesBeforeWhatWasQueuedAfterItsKey) {
    struct Case {
        unsigned vk;
        unsigned char typed;  // what the display says the key types (0: nothing)
        unsigned modifiers;
        UINT key, character;
        WPARAM made;
    };
    // Where typed is 0 the character must be worked out from the virtual key and Shift: 'A' gives
    // 'a' alone and 'A' with Shift.
    const Case cases[] = {
        {'A', 'a', 0, WM_KEYDOWN, WM_CHAR, 'a'},
        {'A', 0, 0, WM_KEYDOWN, WM_CHAR, 'a'},
        {'A', 0, display::kShift, WM_KEYDOWN, WM_CHAR, 'A'},
        {'7', 0, 0, WM_KEYDOWN, WM_CHAR, '7'},
        {VK_RETURN, 0, 0, WM_KEYDOWN, WM_CHAR, VK_RETURN},
        {'X', 'x', display::kAlt, WM_SYSKEYDOWN, WM_SYSCHAR, 'x'},
    };
    HWND w = Make(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100);
    // This empties the queue of what creating and showing the window left, or the first
    // PeekMessage below would fetch that instead of the key.
    user::RunPendingMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        screen.keyDown(c.vk, c.typed, c.modifiers);
        MSG key;
        // Messages are taken by hand rather than by the pump, so that one can be posted between
        // fetching the key and translating it.
        ASSERT_TRUE(PeekMessage(&key, HWND{}, 0, 0, PM_REMOVE));
        ASSERT_EQ(key.message, c.key);
        PostMessage(w, WM_USER, 0, 0);
        EXPECT_TRUE(TranslateMessage(&key));
        MSG next;
        ASSERT_TRUE(PeekMessage(&next, HWND{}, 0, 0, PM_REMOVE));
        EXPECT_EQ(next.message, c.character);
        EXPECT_EQ(next.wParam, c.made);
        ASSERT_TRUE(PeekMessage(&next, HWND{}, 0, 0, PM_REMOVE));
        EXPECT_EQ(next.message, WM_USER);
        // The key is released and the queue drained so the next case starts with its own key-down
        // in front.
        screen.keyUp(c.vk);
        user::RunPendingMessages();
    }
}

TEST_F(MessagesTest, DestroyingWindowsLeavesNothingAlive) {
    // GDI objects and DCs may exist before the test, so the end is compared with these counts and
    // not with zero.
    const int objects = gdi::LiveObjectCount(), dcs = gdi::LiveDCCount();
    HWND top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 120);
    for (int i = 0; i < 5; ++i) Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 10 * i, 10, 10, 10, top, "", i + 1);
    SetTimer(top, 1, 100, nullptr);
    // Passing FALSE gives the window its own copy of the system menu, which must go when the
    // window does; the menu count below checks that.
    GetSystemMenu(top, FALSE);
    HDC dc = GetDC(top);
    ReleaseDC(top, dc);
    user::RunPendingMessages();
    EXPECT_EQ(user::LiveWindowCount(), 6u);
    DestroyWindow(top);
    EXPECT_EQ(user::LiveWindowCount(), 0u);
    EXPECT_EQ(user::LiveTimerCount(), 0u);
    EXPECT_EQ(user::LiveMenuCount(), 0u);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(gdi::LiveDCCount(), dcs);
    // The windows on the screen's side are counted separately from the layer's own, so both must
    // drop to none.
    EXPECT_EQ(screen.liveWindows(), 0u);
}

}  // namespace
