// A minimized window: its icon along the bottom of the screen, its system
// menu edited as the program edits it and driven by mouse and keyboard, and
// the double-click that asks WM_QUERYOPEN before opening.
#include "support/golden.h"
#include "user/user_core_fixture.h"

namespace {

class DesktopIconTest : public UserCoreTest {
protected:
    HWND icon{};

    void SetUp() override {
        UserCoreTest::SetUp();
        icon = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND{}, "Sunaro");
        ShowWindow(icon, SW_MINIMIZE);
        UpdateWindow(icon);
        HMENU menu = GetSystemMenu(icon, TRUE);
        if (!menu) menu = GetSystemMenu(icon, FALSE);
        for (UINT sc : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) DeleteMenu(menu, sc, MF_BYCOMMAND);
        ChangeMenu(menu, 0, "&Recent Words...", 503, MF_APPEND);
        ChangeMenu(menu, 0, "&Help", 502, MF_APPEND);
        ChangeMenu(menu, 0, "&Config...", 501, MF_APPEND);
        ChangeMenu(menu, 0, "&About Sunaro", 500, MF_APPEND);
        user::RunPendingMessages();
        Record().log.clear();
    }

    POINT IconCentre() {
        RECT r;
        GetWindowRect(icon, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    std::vector<WPARAM> SystemCommands() {
        std::vector<WPARAM> out;
        for (const Logged& l : Record().log)
            if (l.hwnd == icon && l.message == WM_SYSCOMMAND) out.push_back(l.wParam);
        return out;
    }
};

TEST_F(DesktopIconTest, SitsAtTheBottomLeftWithTheEditedMenu) {
    EXPECT_TRUE(IsIconic(icon));
    EXPECT_TRUE(IsWindowVisible(icon));
    RECT r;
    GetWindowRect(icon, &r);
    EXPECT_EQ(r.right - r.left, 32);
    EXPECT_EQ(r.bottom - r.top, 32);
    EXPECT_LT(r.left, 75);
    EXPECT_GT(r.top, 480 - 75);
    HMENU menu = GetSystemMenu(icon, FALSE);
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64];
        GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.emplace_back(text);
    }
    const std::vector<std::string> want = {"&Move", "",           "&Close\tAlt+F4", "&Recent Words...",
                                           "&Help", "&Config...", "&About Sunaro"};
    EXPECT_EQ(items, want);
    EXPECT_EQ(GetMenuItemID(menu, 6), 500);
    // A second minimized window takes the next place along the bottom.
    HWND second = Make(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, HWND{}, "Two");
    ShowWindow(second, SW_MINIMIZE);
    RECT r2;
    GetWindowRect(second, &r2);
    EXPECT_EQ(r2.top, r.top);
    EXPECT_EQ(r2.left - r.left, GetSystemMetrics(SM_CXICONSPACING));
}

TEST_F(DesktopIconTest, ClickOpensTheMenuAboveTheIconAndAClickChoosesAnItem) {
    const POINT c = IconCentre();
    RECT r;
    GetWindowRect(icon, &r);
    gdi::Surface shot;
    display::Rect menu{};
    const DWORD t = clock.now();
    screen.at(t + 10, [&] {
        shot = screen.screenshot();
        const auto id = screen.windowAt(r.left + 4, r.top - 4);
        if (auto b = screen.boundsOf(id)) menu = *b;
        // "&Close": under the border, "&Move" and the separator.
        screen.click(menu.left + 20, menu.top + 1 + 18 + 8 + 9);
    });
    screen.click(c.x, c.y);
    user::RunPendingMessages();
    EXPECT_EQ(menu.bottom, r.top);
    EXPECT_GE(menu.left, 0);
    EXPECT_GOLDEN(shot, "user_icon_system_menu");
    EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_MOUSEMENU, SC_CLOSE}));
    EXPECT_FALSE(IsWindow(icon));
}

TEST_F(DesktopIconTest, KeyboardOpensTheMenuAndArrowsEnterAndMnemonicsChoose) {
    SetActiveWindow(icon);
    screen.key(VK_SPACE, ' ', display::kAlt);  // opens with "&Move" selected
    screen.key(VK_DOWN);                       // over the separator to "&Close"
    screen.key(VK_DOWN);                       // "&Recent Words..."
    screen.key(VK_RETURN);
    screen.key(VK_OEM_MINUS, '-', display::kAlt);
    screen.key('A', 'a');  // "&About Sunaro"
    screen.key(VK_SPACE, ' ', display::kAlt);
    screen.key(VK_ESCAPE, 27);  // nothing chosen
    screen.key(VK_SPACE, ' ', display::kAlt);
    screen.key(VK_UP);  // from nothing selected... wraps to the last item
    screen.key(VK_RETURN);
    user::RunPendingMessages();
    const std::vector<WPARAM> want = {SC_KEYMENU, 503, SC_KEYMENU, 500, SC_KEYMENU, SC_KEYMENU, 500};
    EXPECT_EQ(SystemCommands(), want);
    EXPECT_TRUE(IsWindow(icon));
    EXPECT_TRUE(IsIconic(icon));
}

// "&Close" and "&Config..." share C: the letter only moves the highlight
// among them, and Enter chooses; a letter of one item alone chooses it.
TEST_F(DesktopIconTest, SharedMnemonicMovesTheHighlightAndChoosesNothing) {
    const struct Row {
        const char* keys;  // typed after Alt+Space, which selects "&Move"
        bool enter;
        std::vector<WPARAM> chosen;  // after SC_KEYMENU
    } rows[] = {
        {"c", false, {}},         // Escape ends it: nothing was chosen
        {"cc", true, {501}},      // Close, then Config...
        {"cccc", true, {501}},    // round again
        {"h", false, {502}},      // Help alone has H
        {"c", true, {SC_CLOSE}},  // last: the window goes
    };
    SetActiveWindow(icon);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.keys) + (row.enter ? " Enter" : ""));
        Record().log.clear();
        screen.key(VK_SPACE, ' ', display::kAlt);
        for (const char* k = row.keys; *k; ++k) screen.key(static_cast<unsigned>(*k - 'a' + 'A'), *k);
        screen.key(row.enter ? VK_RETURN : VK_ESCAPE, row.enter ? '\r' : 27);
        user::RunPendingMessages();
        std::vector<WPARAM> want{SC_KEYMENU};
        want.insert(want.end(), row.chosen.begin(), row.chosen.end());
        EXPECT_EQ(SystemCommands(), want);
    }
    EXPECT_FALSE(IsWindow(icon));
}

TEST_F(DesktopIconTest, DoubleClickOpensOnlyWhenTheWindowAgrees) {
    for (LRESULT answer : {0, 1}) {
        Record().queryOpen = answer;
        Record().log.clear();
        const POINT c = IconCentre();
        screen.doubleClick(c.x, c.y);
        user::RunPendingMessages();
        EXPECT_EQ(Record().count(icon, WM_QUERYOPEN), 1) << answer;
        EXPECT_EQ(IsIconic(icon) != 0, answer == 0) << answer;
    }
    RECT r;
    GetWindowRect(icon, &r);
    EXPECT_EQ(r.bottom - r.top, 480 * 3 / 4);  // back to its own size
}

}  // namespace
