// The icon through WinMain: it never opens, its system menu carries the
// program's four commands in place of the sizing ones, and both "&Quit"
// and Close end the program with exit code 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"

namespace {

using app_test::LiveCounts;
using app_test::ProgramRun;

TEST(MainWindow, StartsAsAnIconThatADoubleClickDoesNotOpen) {
    ProgramRun run;
    bool iconic = false, iconicAfter = false;
    RECT before{}, after{};
    LiveCounts idle, afterClicks;
    run.At(500, [&] {
        iconic = IsIconic(mainWindow);
        before = ProgramRun::WindowRectOf(mainWindow);
        // Taken while the icon is at rest and compared with the counts 200 later, so anything the
        // double click created and left behind shows up.
        idle = LiveCounts::Now();
        POINT c = run.IconCentre();
        run.Screen().doubleClick(c.x, c.y);
    });
    run.At(700, [&] {
        iconicAfter = IsIconic(mainWindow);
        after = ProgramRun::WindowRectOf(mainWindow);
        afterClicks = LiveCounts::Now();
    });
    EXPECT_EQ(run.Run(800), 0);
    EXPECT_TRUE(iconic);
    EXPECT_TRUE(iconicAfter);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, 32);
    EXPECT_EQ(afterClicks, idle);
}

TEST(MainWindow, SystemMenuEndsWithTheProgramsCommands) {
    ProgramRun run;
    std::vector<std::string> texts;
    std::vector<UINT> ids;
    run.At(500, [&] {
        HMENU menu = GetSystemMenu(mainWindow, FALSE);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = "";
            GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            texts.emplace_back(text);
            ids.push_back(GetMenuItemID(menu, i));
        }
    });
    EXPECT_EQ(run.Run(600), 0);
    // The sizing commands must be absent from the whole menu, not just from the last four items
    // checked below.
    for (UINT gone : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        for (UINT id : ids) EXPECT_NE(id, gone);
    // Stops the test before `end() - 4` could step in front of the start. `ids` grows together
    // with `texts`, so the one check covers both.
    ASSERT_GE(texts.size(), 4u);
    const std::vector<std::string> last(texts.end() - 4, texts.end());
    EXPECT_EQ(last, (std::vector<std::string>{"&Recent Words...", "&Help", "&Config...", "&About Sunaro"}));
    EXPECT_EQ(std::vector<UINT>(ids.end() - 4, ids.end()), (std::vector<UINT>{503, 502, 501, 500}));
    // Its letter is no other item's.
    for (std::size_t i = 0; i + 4 < texts.size(); ++i) EXPECT_EQ(texts[i].find("&R"), std::string::npos);
}

// Each way of ending has its own block, so that its run and trace are gone before the next starts.
// `Run` returning 0 proves little alone, as runs that simply reach their time return 0 too;
// `stillRunning` is what shows the loop ended before 2000.
TEST(MainWindow, QuitAndCloseEndTheProgramWithZero) {
    {
        SCOPED_TRACE("&Quit");
        ProgramRun run;
        bool stillRunning = false;
        // Posted rather than sent, so the command is handled from the message loop after this step
        // returns.
        run.At(500, [] { PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0); });
        // Reached only if "&Quit" did not end the loop.
        run.At(2000, [&] { stillRunning = true; });
        EXPECT_EQ(run.Run(3000), 0);
        EXPECT_FALSE(stillRunning);
        EXPECT_FALSE(IsWindow(mainWindow));
        EXPECT_EQ(user::LiveTimerCount(), 0u);
    }
    {
        SCOPED_TRACE("Close from the icon's menu");
        ProgramRun run;
        bool stillRunning = false;
        run.At(500, [&] {
            POINT c = run.IconCentre();
            run.Screen().click(c.x, c.y);
        });
        run.At(600, [&] {
            RECT icon = ProgramRun::WindowRectOf(mainWindow);
            // The menu opens above the icon, so a point 4 right of and 4 above the icon's top left
            // corner falls on it, and `boundsOf` gives its rectangle. "&Close" is then hit 36
            // below the menu's top: 1 of border, 18 for "&Move", 8 of separator and 9 into its own
            // row.
            auto menu = run.Screen().boundsOf(run.Screen().windowAt(icon.left + 4, icon.top - 4));
            ASSERT_TRUE(menu);
            // "&Close": under the border, "&Move" and the separator.
            run.Screen().click(menu->left + 20, menu->top + 1 + 18 + 8 + 9);
        });
        run.At(2000, [&] { stillRunning = true; });
        EXPECT_EQ(run.Run(3000), 0);
        EXPECT_FALSE(stillRunning);
        EXPECT_FALSE(IsWindow(mainWindow));
    }
}

}  // namespace
