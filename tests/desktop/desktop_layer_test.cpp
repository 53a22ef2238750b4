// The icon beside a program that draws the desktop in a window of its own
// (xfdesktop under xfwm4, pcmanfm under openbox): a click on the wallpaper
// raises that window, and it may start again after Sunaro; the icon is above
// it again within a moment each time, and still under other windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

constexpr unsigned kHolderColour = 0x3070B0;

class DesktopLayerTest : public DesktopProgram, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override { Prepare(SessionOptions{GetParam()}, ""); }

    // Above the desktop's window in the window manager's stacking, and its
    // picture on the screen (the label's band is not the wallpaper's).
    bool IconOnTop() {
        const unsigned long icon = WindowNamed("Sunaro"), desktop = session_->DesktopWindow();
        auto stacking = RootNumbers("_NET_CLIENT_LIST_STACKING");
        why_ = "icon " + std::to_string(icon) + ", desktop " + std::to_string(desktop);
        if (!icon || !desktop || !stacking || !Viewable(icon)) return false;
        const auto at = [&](unsigned long w) {
            return std::find(stacking->begin(), stacking->end(), long(w));
        };
        if (at(icon) == stacking->end() || at(desktop) == stacking->end() || at(icon) < at(desktop)) {
            why_ += ": below it in the stacking";
            return false;
        }
        // The left end of the label's band, teal, or navy while the icon is
        // active.
        auto p = ScreenPixel(icon_.x + 18, icon_.y + icon_.height - 4);
        why_ += ": the screen shows " + (p ? std::to_string(*p) : std::string("nothing"));
        return p && (*p == 0x008080 || *p == 0x000080);
    }
    std::string why_;
};

TEST_P(DesktopLayerTest, IconStaysAboveTheDesktopWindowAndUnderOthers) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    EXPECT_TRUE(Eventually([&] { return IconOnTop(); })) << why_ << log();

    // Clicks on an empty part of the wallpaper.
    for (const char* where : {"mousemove 600 300 click 1", "mousemove 300 500 click 1"}) {
        xdotool(where);
        EXPECT_TRUE(Eventually([&] { return IconOnTop(); }))
            << "buried by a click (" << where << "): " << why_;
    }
    // The desktop program starts again, after Sunaro.
    ASSERT_TRUE(session_->StopDesktopWindow());
    ASSERT_TRUE(session_->StartDesktopWindow());
    EXPECT_TRUE(Eventually([&] { return IconOnTop(); })) << "buried by the desktop's new window: " << why_;

    // Another program's window still covers it.
    ProgramProcess holder(SUNARO_FOCUS_HOLDER, {work_ + "/typed"}, work_, work_ + "/holder.log");
    unsigned long holderWindow = 0;
    ASSERT_TRUE(Eventually([&] { return (holderWindow = WindowNamed("Focus holder")) != 0; }));
    xdotool("windowmove " + std::to_string(holderWindow) + " " + std::to_string(icon_.x) + " " +
            std::to_string(icon_.y - 100));
    EXPECT_TRUE(Eventually([&] {
        return ScreenPixel(icon_.x + icon_.width / 2, icon_.y + icon_.height / 2) == kHolderColour;
    })) << "the icon stayed above the window over it";
    // The icon is in no task list.
    const std::string state = Property(WindowNamed("Sunaro"), "_NET_WM_STATE");
    EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopLayerTest,
                         ::testing::Values(Desktop::XfwmWithXfdesktop, Desktop::OpenboxWithPcmanfm),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace desktoptest
