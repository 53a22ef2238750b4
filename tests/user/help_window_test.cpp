// The help window on the headless screen: its text scrolls three lines a
// notch of the wheel; its frame sizes it (never below its smallest size) and
// the text is wrapped again to the new width; it opens where it was closed,
// unless that place is off the screen; PgDn in its topic list moves by a
// page of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/profile.h"
#include "platform/user/dialog.h"
#include "platform/user/help/help.h"
#include "user/user_core_fixture.h"

namespace {

class HelpWindowTest : public UserCoreTest {
protected:
    void SetUp() override {
        kernel::ResetKernel();
        UserCoreTest::SetUp();
        std::ofstream file(path_);
        file << "@index Contents\n";
        for (int i = 0; i < 40; ++i)
            file << "Paragraph " << i << " of the contents, long enough to take more than one line of the "
                 << "help window's text at its first width.\n\n";
        for (int t = 1; t < 30; ++t) file << "@topic " << 600 + t << " Topic " << t << "\nText.\n";
    }
    void TearDown() override {
        UserCoreTest::TearDown();
        kernel::ResetKernel();
    }
    HWND Open() {
        EXPECT_TRUE(WinHelp(HWND{}, path_.c_str(), HELP_INDEX, 0));
        user::RunPendingMessages();
        return user::help::HelpWindow();
    }
    static RECT Rect(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    // A press on the window's outer point (x, y), a drag by dx, dy, a release.
    void Drag(HWND w, int x, int y, int dx, int dy) {
        const RECT r = Rect(w);
        screen.press(r.left + x, r.top + y);
        screen.move(r.left + x + dx / 2, r.top + y + dy / 2);
        screen.move(r.left + x + dx, r.top + y + dy);
        screen.release(r.left + x + dx, r.top + y + dy);
        user::RunPendingMessages();
    }

    ScratchFolder folder_;
    std::string path_ = folder_.file("Test.hlp");
};

TEST_F(HelpWindowTest, TheWheelScrollsTheTextThreeLinesANotch) {
    HWND help = Open();
    ASSERT_TRUE(help);
    const RECT r = Rect(help);
    // Over the text, right of the topic list.
    const POINT over{r.right - 100, (r.top + r.bottom) / 2};
    screen.wheel(over.x, over.y, -1);
    user::RunPendingMessages();
    EXPECT_EQ(user::help::HelpFirstLine(), 3);
    screen.wheel(over.x, over.y, -2);
    screen.wheel(over.x, over.y, 1);
    user::RunPendingMessages();
    EXPECT_EQ(user::help::HelpFirstLine(), 6);
    screen.wheel(over.x, over.y, 10);
    user::RunPendingMessages();
    EXPECT_EQ(user::help::HelpFirstLine(), 0);
}

TEST_F(HelpWindowTest, ItsFrameSizesItAndTheTextIsWrappedToTheNewWidth) {
    HWND help = Open();
    ASSERT_TRUE(help);
    const RECT before = Rect(help);
    const int lines = user::help::HelpLineCount();
    const auto width = [&] { return Rect(help).right - Rect(help).left; };
    const auto height = [&] { return Rect(help).bottom - Rect(help).top; };
    // The bottom right corner in by 200 and up by 40: the text takes more lines.
    Drag(help, width() - 1, height() - 1, -200, -40);
    EXPECT_EQ(Rect(help).right, before.right - 200);
    EXPECT_EQ(Rect(help).bottom, before.bottom - 40);
    EXPECT_EQ(Rect(help).left, before.left);
    EXPECT_EQ(Rect(help).top, before.top);
    EXPECT_GT(user::help::HelpLineCount(), lines) << "the text was not wrapped to the narrower window";
    // The left edge out by 30; the right one stays.
    Drag(help, 1, height() / 2, -30, 0);
    EXPECT_EQ(Rect(help).left, before.left - 30);
    EXPECT_EQ(Rect(help).right, before.right - 200);
    // Never below its smallest size, however far the corner goes.
    Drag(help, width() - 1, height() - 1, -2000, -2000);
    EXPECT_EQ(width(), 300);
    EXPECT_EQ(height(), 160);
    EXPECT_EQ(Rect(help).left, before.left - 30);
}

TEST_F(HelpWindowTest, OpensWhereItWasClosedUnlessThatIsOffTheScreen) {
    HWND help = Open();
    ASSERT_TRUE(help);
    const RECT first = Rect(help);
    Drag(help, 200, 8, -30, 30);  // by its caption
    const RECT moved = Rect(help);
    ASSERT_EQ(moved.left, first.left - 30);
    DestroyWindow(help);
    help = Open();
    ASSERT_TRUE(help);
    EXPECT_EQ(Rect(help).left, moved.left);
    EXPECT_EQ(Rect(help).top, moved.top);
    DestroyWindow(help);

    for (const char* place : {"[600,0,560,380,0]", "[0,0,100,100,0]", "nonsense", "[-5,0,560,380,0]"}) {
        ASSERT_TRUE(WritePrivateProfileString("Windows Help", "M_WindowPosition", place, "winhelp.ini"));
        help = Open();
        ASSERT_TRUE(help);
        EXPECT_EQ(Rect(help).left, first.left) << place;
        EXPECT_EQ(Rect(help).top, first.top) << place;
        DestroyWindow(help);
    }
}

TEST_F(HelpWindowTest, PageDownInTheTopicListMovesByAPageOfIt) {
    HWND help = Open();
    ASSERT_TRUE(help);
    HWND list = GetDlgItem(help, 1);
    ASSERT_TRUE(list);
    RECT item, client;
    SendMessage(list, LB_GETITEMRECT, 0, PointerToLParam(&item));
    GetClientRect(list, &client);
    const int rows = client.bottom / (item.bottom - item.top);
    ASSERT_LT(rows, 30) << "the list shows every topic";
    SetFocus(list);
    screen.key(VK_NEXT);
    user::RunPendingMessages();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), rows - 1);
    screen.key(VK_NEXT);
    user::RunPendingMessages();
    const int second = std::min(2 * (rows - 1), 29);  // the last of the 30 topics at most
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), second);
    screen.key(VK_PRIOR);
    user::RunPendingMessages();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), second - (rows - 1));
}

}  // namespace
