// The icon as a desktop icon, under openbox with a tint2 panel along the
// bottom: inside the work area and following it when the panel goes and
// comes; on every workspace; still shown after "show desktop" and an
// iconify request; off the taskbar, the pager and Alt-Tab; covered by other
// windows; draggable; there after a window-manager restart. Every Sunaro
// window carries the program's icon; a window that another client destroys
// is closed and the program goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

constexpr int kScreenHeight = 768;
// The icon's cell ends 3 pixels above the bottom of the work area (its
// slot's row is 75 high, the picture 20 below the row's top, 32 + 20 tall).
constexpr int kCellAboveAreaBottom = 3;
constexpr unsigned kHolderColour = 0x3070B0;
constexpr char kHelpTitle[] = "Help - Sunaro.hlp";

class DesktopIconTest : public DesktopProgram {
protected:
    void SetUp() override {
        if (!HaveProgram("wmctrl")) GTEST_SKIP() << "wmctrl is not installed";
        Prepare(SessionOptions{Desktop::OpenboxWithPanel}, "");
    }
    int AreaBottom() {
        auto area = RootNumbers("_NET_WORKAREA");
        return area && area->size() >= 4 ? static_cast<int>((*area)[1] + (*area)[3]) : -1;
    }
    unsigned long Icon() { return WindowNamed("Sunaro"); }
    // A number the window manager keeps on the root ("_NET_CURRENT_DESKTOP"),
    // or -1 without one.
    long RootNumber(const std::string& name) {
        auto numbers = RootNumbers(name);
        return numbers && !numbers->empty() ? numbers->front() : -1;
    }
    // The icon's picture is on the screen: its title band is not the root's
    // black.
    bool IconShown() {
        auto g = GeometryOf(Icon());
        if (!g) return false;
        auto p = ScreenPixel(g->x + g->width / 2, g->y + g->height - 4);
        return p && *p != 0 && *p != kHolderColour;
    }
    bool IconSitsAboveAreaBottom() {
        auto g = GeometryOf(Icon());
        return g && g->y + g->height == AreaBottom() - kCellAboveAreaBottom;
    }
};

TEST_F(DesktopIconTest, SitsInsideTheWorkAreaAndFollowsThePanel) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    EXPECT_LT(AreaBottom(), kScreenHeight);
    EXPECT_TRUE(Eventually([&] { return IconSitsAboveAreaBottom(); })) << "icon at y " << icon_.y;
    ASSERT_TRUE(session_->StopPanel());
    EXPECT_TRUE(Eventually([&] { return IconSitsAboveAreaBottom(); }))
        << "the icon stayed up when the panel went";
    ASSERT_TRUE(session_->StartPanel());
    EXPECT_TRUE(Eventually([&] { return IconSitsAboveAreaBottom(); }))
        << "the icon stayed under the new panel";
    EXPECT_TRUE(IconShown());
}

TEST_F(DesktopIconTest, IsADesktopIconOnEveryWorkspaceOffTheTaskbarAndTheSwitcher) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const unsigned long icon = Icon();
    EXPECT_NE(Property(icon, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DESKTOP"), std::string::npos);
    // On every workspace (openbox says so by the desktop number, not sticky).
    const std::string state = Property(icon, "_NET_WM_STATE");
    for (const char* s : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_NE(state.find(s), std::string::npos) << s << " missing from " << state;
    EXPECT_NE(Property(icon, "_NET_WM_DESKTOP").find("4294967295"), std::string::npos);
    EXPECT_NE(Property(icon, "_NET_WM_ICON").find("32 x 32"), std::string::npos) << "no 32x32 program icon";

    // Each step waits until the window manager has taken it, then the icon
    // must be (or be again) on the screen.
    struct Step {
        const char* what;
        std::string command;
        std::function<bool()> taken;
    };
    const auto rootReads = [this](const char* name, long value) {
        return [this, name, value] { return RootNumber(name) == value; };
    };
    // openbox refuses to iconify a desktop window, so nothing changes to wait
    // for: the icon's state must still read normal.
    const auto stillNormal = [&] { return Property(icon, "WM_STATE").find("Normal") != std::string::npos; };
    for (const Step& step :
         {Step{"on another workspace", "xdotool set_desktop 2", rootReads("_NET_CURRENT_DESKTOP", 2)},
          Step{"back on the first", "xdotool set_desktop 0", rootReads("_NET_CURRENT_DESKTOP", 0)},
          Step{"show desktop", "wmctrl -k on", rootReads("_NET_SHOWING_DESKTOP", 1)},
          Step{"show desktop ended", "wmctrl -k off", rootReads("_NET_SHOWING_DESKTOP", 0)},
          Step{"iconify request", "xdotool windowminimize " + std::to_string(icon), stillNormal}}) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(RunCommand(step.command)) << step.command;
        EXPECT_TRUE(Eventually(step.taken, 5000)) << "the window manager did not take " << step.command;
        EXPECT_TRUE(Eventually([&] { return IconShown(); }, 5000));
    }

    // Another program's window covers it; Alt-Tab from there never lands on it.
    auto holder = std::make_unique<ProgramProcess>(
        SUNARO_FOCUS_HOLDER, std::vector<std::string>{work_ + "/typed"}, work_, work_ + "/holder.log");
    unsigned long holderWindow = 0;
    ASSERT_TRUE(Eventually([&] { return (holderWindow = WindowNamed("Focus holder")) != 0; }));
    ASSERT_TRUE(RunCommand("xdotool windowmove " + std::to_string(holderWindow) + " " +
                           std::to_string(icon_.x) + " " + std::to_string(icon_.y - 100)));
    EXPECT_TRUE(Eventually([&] {
        return ScreenPixel(icon_.x + icon_.width / 2, icon_.y + icon_.height / 2) == kHolderColour;
    })) << "the icon stayed above the window over it";
    // The switch is over once the window manager lets the keyboard go: a key
    // typed then reaches the holder (one typed meanwhile goes to the switcher).
    const auto typed = [&] { return FileText(work_ + "/typed").size(); };
    for (int i = 0; i < 3; ++i) {
        xdotool("key alt+Tab");
        const std::size_t before = typed();
        EXPECT_TRUE(Eventually([&] {
            xdotool("key x");
            return typed() > before;
        })) << "the keyboard never came back to the holder";
        EXPECT_NE(FocusWindow(), icon) << "Alt-Tab gave the icon the keyboard";
    }
}

TEST_F(DesktopIconTest, IsDraggedAndSurvivesAWindowManagerRestart) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const int x = icon_.x + icon_.width / 2, y = icon_.y + 16;
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    for (int step = 1; step <= 10; ++step)
        xdotool("mousemove " + std::to_string(x + 20 * step) + " " + std::to_string(y - 30 * step));
    xdotool("mouseup 1");
    ASSERT_TRUE(Eventually([&] {
        auto g = GeometryOf(Icon());
        return g && g->x == icon_.x + 200 && g->y == icon_.y - 300;
    })) << log();
    const Geometry dropped{icon_.x + 200, icon_.y - 300, icon_.width, icon_.height};
    icon_ = dropped;

    // The restarted window manager takes the icon into a frame of its own;
    // it has finished starting once it gives the keyboard back to the window
    // that had it (the icon, since the drag). A click before then may lose
    // the keyboard to its start.
    const unsigned long frame = ParentOf(Icon());
    ASSERT_TRUE(RunCommand("openbox --restart"));
    ASSERT_TRUE(Eventually([&] {
        const unsigned long now = ParentOf(Icon());
        return now != 0 && now != frame && FocusWindow() == Icon();
    })) << "openbox did not restart";
    EXPECT_TRUE(Eventually([&] {
        auto g = GeometryOf(Icon());
        return g && g->x == dropped.x && g->y == dropped.y && IconShown();
    })) << "the icon was lost in the restart; "
        << log();
    EXPECT_TRUE(program_->running());
    CloseThroughSystemMenu();
}

// The dialogs belong to the icon, as owned windows always did: the window
// manager keeps each with it and the panel lists none of them.
TEST_F(DesktopIconTest, DialogsAreTransientForTheIconAndOffTheTaskbar) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    ASSERT_NE(OpenSystemMenu(), 0u);
    xdotool("key c c Return");
    unsigned long config = 0;
    ASSERT_TRUE(Eventually([&] { return (config = WindowNamed("Sunaro.s Configuration")) != 0; })) << log();
    const std::string owner = Property(config, "WM_TRANSIENT_FOR");
    char icon[32];
    std::snprintf(icon, sizeof icon, "0x%lx", Icon());
    EXPECT_NE(owner.find(icon), std::string::npos) << "transient for" << owner << ", not the icon " << icon;
    EXPECT_NE(Property(config, "_NET_WM_STATE").find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos);
    xdotool("key Escape alt+F4");
    EXPECT_TRUE(Eventually([&] { return WindowNamed("Sunaro.s Configuration") == 0; }));
}

TEST_F(DesktopIconTest, HelpWindowCarriesTheIconAndClosingItFromOutsideLeavesTheProgramRunning) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    ASSERT_NE(OpenSystemMenu(), 0u);
    xdotool("key h");
    unsigned long help = 0;
    ASSERT_TRUE(Eventually([&] { return (help = WindowNamed(kHelpTitle)) != 0; })) << log();
    EXPECT_NE(Property(help, "_NET_WM_ICON").find("32 x 32"), std::string::npos);

    xdotool("windowclose " + std::to_string(help));
    EXPECT_TRUE(Eventually([&] { return WindowNamed(kHelpTitle) == 0; }));
    // The program goes on: a held right button still shows a popup.
    EXPECT_TRUE(program_->running()) << log();
    MoveToIcon();
    xdotool("mousedown 3");
    EXPECT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) != 0; })) << log();
    xdotool("mouseup 3");
    CloseThroughSystemMenu();
}

// A window manager that puts every new window where it likes (at 32,32):
// the icon asks for its place again and gets it.
class DesktopIconPlacedElsewhereTest : public DesktopProgram {
protected:
    void SetUp() override { Prepare(SessionOptions{Desktop::Bare}, ""); }
};

TEST_F(DesktopIconPlacedElsewhereTest, AsksForItsPlaceAgain) {
    ProgramProcess wm(SUNARO_CASCADING_WM, {}, work_, work_ + "/wm.log");
    ASSERT_TRUE(
        Eventually([&] { return FileText(work_ + "/wm.log").find("managing") != std::string::npos; }));
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    EXPECT_EQ(icon_.x, 0);
    EXPECT_EQ(icon_.y, kScreenHeight - 52 - kCellAboveAreaBottom);
}

}  // namespace
}  // namespace desktoptest
