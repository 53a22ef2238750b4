// The whole program on a real X server, with no window manager and under
// openbox, driven with xdotool as a user would: the icon appears, a held
// right button shows the popup at the place the area setting gives and with
// the pixels the headless snapshot draws for the same entry, the release
// takes it away, a left click opens the system menu, and its Close ends the
// program with exit code 0.
#include <gtest/gtest.h>

#include "desktop/desktop_program.h"
#include "platform/image/png_file.h"

namespace desktoptest {
namespace {

constexpr int kScreenWidth = 1024;  // the size XSession gives Xvfb
constexpr int kScreenHeight = 768;

// The icon stands in the bottom-left corner, and the user layer's golden
// image of its system menu was drawn on a 640x480 screen.
constexpr int kMenuGoldenScreenHeight = 480;

struct Placement {
    Desktop desktop;
    const char* area;  // the PopupSetup/Area written before start, or none
    bool topRight;     // where it stands: the top right corner, else the bottom left
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << Name(p.desktop) << ", Area " << (p.area ? p.area : "unset");
}

class DesktopPopupTest : public DesktopProgram, public ::testing::WithParamInterface<Placement> {
protected:
    void SetUp() override {
        const char* area = GetParam().area;
        Prepare(SessionOptions{GetParam().desktop},
                area ? std::string("[PopupSetup]\nTime=0\nArea=") + area + "\n" : std::string());
    }
};

TEST_P(DesktopPopupTest, HeldRightButtonShowsTheEntryAtItsAreaAsTheSnapshotDrawsIt) {
    // The headless reference first: same folder, settings and screen size.
    const gdi::Surface snapshot = Snapshot(kScreenWidth, kScreenHeight);
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    MoveToIcon();
    xdotool("mousedown 3");
    ASSERT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) != 0; })) << log();
    auto popup = GeometryOf(WindowNamed(kPopupTitle));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->x, GetParam().topRight ? kScreenWidth - PopupWidth() : 0);
    EXPECT_EQ(popup->y, GetParam().topRight ? 0 : kScreenHeight - kPopupHeight);
    EXPECT_EQ(popup->width, PopupWidth());
    EXPECT_EQ(popup->height, kPopupHeight);
    ScreenShows(Cut(snapshot, *popup), *popup, "desktop_popup");

    xdotool("mouseup 3");
    EXPECT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) == 0; }, 5000))
        << "the popup outlived the release";
    CloseThroughSystemMenu();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopPopupTest,
                         ::testing::Values(Placement{Desktop::Bare, nullptr, true},
                                           Placement{Desktop::Openbox, nullptr, true},
                                           Placement{Desktop::Bare, "7", false},
                                           Placement{Desktop::Openbox, "7", false}),
                         [](const auto& info) {
                             return std::string(Name(info.param.desktop)) + "_Area" +
                                    (info.param.area ? info.param.area : "Unset");
                         });

class DesktopMenuTest : public DesktopProgram, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override { Prepare(SessionOptions{GetParam()}, ""); }
};

TEST_P(DesktopMenuTest, LeftClickOpensTheSystemMenuAndItsCloseEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    // The menu is a new untitled window standing on the icon.
    const unsigned long menu = OpenSystemMenu();
    ASSERT_NE(menu, 0u);
    auto where = GeometryOf(menu);
    ASSERT_TRUE(where);
    EXPECT_EQ(where->y + where->height, icon_.y);

    // Its pixels are those of the user layer's icon menu, moved down with the
    // bottom of the screen.
    gdi::Surface golden;
    ASSERT_TRUE(image::ReadPng(SUNARO_TEST_DATA "/golden/user_icon_system_menu.png", golden));
    Geometry inGolden = *where;
    inGolden.y -= kScreenHeight - kMenuGoldenScreenHeight;
    ScreenShows(Cut(golden, inGolden), *where, "desktop_menu");

    // Close by its mnemonic while the menu is open.
    xdotool("key c Return");  // "&Close" shares its C with "&Config...": Return chooses
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << "the program did not end; " << log();
    EXPECT_EQ(*code, 0) << log();
}

// The configuration dialog hidden from outside (another client unmaps it,
// the window manager iconifies it) leaves the icon disabled under it: a
// click on the icon shows it again, as a click on the owner of a modal
// dialog always did, and the dialog takes the keys again.
TEST_P(DesktopMenuTest, AHiddenDialogComesBackWhenTheIconIsClicked) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    struct Case {
        const char* name;
        const char* hide;  // xdotool's command, the window's id after it
        bool needsWindowManager;
        int dx;  // where the menu is opened: no two clicks there make a double click
    } cases[] = {
        {"unmapped by another client", "windowunmap", false, -6},
        {"iconified", "windowminimize", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsWindowManager && GetParam() == Desktop::Bare) continue;
        ASSERT_NE(OpenSystemMenu(c.dx), 0u);
        xdotool("key c c Return");
        unsigned long config = 0;
        ASSERT_TRUE(Eventually([&] {
            return (config = WindowNamed("Sunaro.s Configuration")) && Viewable(config);
        })) << log();
        xdotool(std::string(c.hide) + " " + std::to_string(config));
        ASSERT_TRUE(Eventually([&] { return !Viewable(config); }));
        MoveToIcon();
        xdotool("click 1");
        EXPECT_TRUE(Eventually([&] { return Viewable(config); })) << "the dialog stayed hidden; " << log();
        xdotool("key alt+F4");
        EXPECT_TRUE(Eventually([&] { return WindowNamed("Sunaro.s Configuration") == 0; })) << log();
    }
    CloseThroughSystemMenu();
}

// Another client destroys a window of the program: the window is closed as
// if the program had closed it, and the program goes on (a held right
// button still shows a popup, the icon no longer disabled by a dialog);
// the icon destroyed ends it, as a closed main window does.
TEST_P(DesktopMenuTest, AWindowAnotherClientDestroysIsClosedAndTheProgramGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    auto popupShows = [&] {
        MoveToIcon();
        xdotool("mousedown 3");
        const bool shown = Eventually([] { return WindowNamed(kPopupTitle) != 0; });
        xdotool("mouseup 3");
        return shown && Eventually([] { return WindowNamed(kPopupTitle) == 0; });
    };
    enum class Open { ConfigDialog, HeldPopup };
    struct Case {
        const char* name;
        Open open;
        const char* title;  // of the window destroyed
    } cases[] = {
        {"the configuration dialog", Open::ConfigDialog, "Sunaro.s Configuration"},
        {"a held popup", Open::HeldPopup, kPopupTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.open == Open::ConfigDialog) {
            ASSERT_NE(OpenSystemMenu(), 0u);
            xdotool("key c c Return");
        } else {
            MoveToIcon(6);  // not a double click with the press before
            xdotool("mousedown 3");
        }
        unsigned long window = 0;
        ASSERT_TRUE(Eventually([&] { return (window = WindowNamed(c.title)) && Viewable(window); })) << log();
        xdotool("windowclose " + std::to_string(window));
        EXPECT_TRUE(Eventually([&] { return WindowNamed(c.title) == 0; })) << log();
        xdotool("mouseup 3");
        EXPECT_TRUE(program_->running()) << log();
        EXPECT_TRUE(popupShows()) << log();
    }
    xdotool("windowclose " + std::to_string(WindowNamed("Sunaro")));
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << "the program went on without its icon; " << log();
    EXPECT_EQ(*code, 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopMenuTest, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace desktoptest
