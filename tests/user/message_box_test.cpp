// MessageBox: drawn with its icon, modal over its owner, closed by Enter,
// Escape, Tab to another button, or a click on a button.
#include "support/golden.h"
#include "user/user_core_fixture.h"

namespace {

using MessageBoxTest = UserCoreTest;

// Runs MessageBox against steps scheduled beforehand with screen.at, because the call returns only
// when the box is closed. The steps write what they see into locals captured by reference, and the
// checks read them after the call. The first test looks at the picture and the owner, the second
// at the returned button for each key or click.
TEST_F(MessageBoxTest, ExclamationBoxLooksRightAndBlocksItsOwner) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200, 100, HWND{}, "Owner");
    user::RunPendingMessages();
    gdi::Surface shot;
    bool ownerEnabled = true;
    const DWORD t = clock.now();
    screen.at(t + 10, [&] {
        shot = screen.screenshot();
        ownerEnabled = IsWindowEnabled(owner) != 0;
        screen.click(100, 80);  // on the owner: dropped
    });
    // Comes after the screenshot step, since Enter closes the box and there would be nothing left
    // to draw.
    screen.at(t + 20, [&] { screen.key(VK_RETURN, 13); });
    Record().log.clear();
    EXPECT_EQ(MessageBox(owner, "Too many clocks or timers!", "Sunaro", MB_ICONEXCLAMATION), IDOK);
    EXPECT_GOLDEN(shot, "user_message_box_exclamation");
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(Record().count(owner, WM_LBUTTONDOWN), 0);
    // Only the owner is left; the box and any windows inside it are gone.
    EXPECT_EQ(user::LiveWindowCount(), 1u);
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(MessageBoxTest, KeysAndClicksChooseTheButtons) {
    struct Case {
        UINT style;
        std::vector<unsigned> keys;  // virtual keys; 0: click the middle of the button row
        int result;
    };
    const Case cases[] = {
        {MB_OK, {VK_ESCAPE}, IDOK},
        {MB_OK, {0}, IDOK},
        {MB_OKCANCEL, {VK_RETURN}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_OKCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
        // Escape answers Cancel, else the box's last button (No, Ignore).
        {MB_YESNO, {VK_ESCAPE}, IDNO},
        {MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {VK_ESCAPE}, IDIGNORE},
        {MB_RETRYCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_YESNO, {VK_RETURN}, IDYES},
    };
    for (const Case& c : cases) {
        const DWORD t = clock.now();
        screen.at(t + 10, [&] {
            HWND box = GetActiveWindow();
            RECT client;
            GetClientRect(box, &client);
            for (unsigned k : c.keys) {
                if (k) {
                    screen.key(k, k == VK_ESCAPE ? 27 : 0);
                } else {
                    POINT p{client.right / 2, client.bottom - 25};
                    ClientToScreen(box, &p);
                    screen.click(p.x, p.y);
                }
            }
        });
        EXPECT_EQ(MessageBox(HWND{}, "Text", "Caption", c.style | MB_ICONINFORMATION), c.result) << c.style;
        EXPECT_EQ(user::LiveWindowCount(), 0u);
    }
}

// A box that goes without an answer (its owner closed, taking it along)
// ends its modal loop with it rather than waiting for a button for good.
TEST_F(MessageBoxTest, ABoxDestroyedWithItsOwnerEndsWithoutAnAnswer) {
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200, 100, HWND{}, "Owner");
    user::RunPendingMessages();
    screen.at(clock.now() + 10, [&] { PostMessage(owner, WM_CLOSE, 0, 0); });
    EXPECT_EQ(MessageBox(owner, "Text", "Caption", MB_OKCANCEL), 0);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_EQ(user::LiveWindowCount(), 0u);
}

}  // namespace
