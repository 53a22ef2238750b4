// The keyboard beside another program: with a second X client holding the
// focus (an editor, as it were) and a one-minute popup timer, the keys typed
// before, during and after the timer's popup all reach that client, and the
// X input focus never moves to Sunaro. Once the user has clicked Sunaro's
// icon, the keyboard is Sunaro's, and Escape closes the timer's popup.
//
// The program runs with SUNARO_TEST_CLOCK_SPEED, which makes its clock run
// fast, so the 61st tick comes within seconds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

constexpr char kOneMinuteTimer[] = "[PopupSetup]\nTime=1\nArea=5\n";
constexpr char kClockSpeed[] = "30";  // 61 ticks in about two seconds

class DesktopFocusTest : public DesktopProgram, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        Prepare(SessionOptions{GetParam()}, kOneMinuteTimer);
        setenv("SUNARO_TEST_CLOCK_SPEED", kClockSpeed, 1);
    }
    void TearDown() override {
        unsetenv("SUNARO_TEST_CLOCK_SPEED");
        holder_.reset();
        DesktopProgram::TearDown();
    }
    // The other program, focused, before Sunaro starts.
    void StartHolder() {
        typed_ = work_ + "/typed";
        holder_ = std::make_unique<ProgramProcess>(SUNARO_FOCUS_HOLDER, std::vector<std::string>{typed_},
                                                   work_, work_ + "/holder.log");
        ASSERT_TRUE(Eventually([&] {
            holderWindow_ = WindowNamed("Focus holder");
            return holderWindow_ && FocusWindow() == holderWindow_;
        })) << "the focus holder did not get the keyboard";
    }
    // Types `keys` and waits until the holder has written them down.
    void TypeToHolder(const std::string& keys, const std::string& before) {
        xdotool("type " + keys);
        EXPECT_TRUE(Eventually([&] { return FileText(typed_) == before + keys; }, 5000))
            << "the holder got '" << FileText(typed_) << "'";
    }
    bool WaitForPopup(bool shown) {
        return Eventually([&] { return (WindowNamed(kPopupTitle) != 0) == shown; }, 20000);
    }

    std::unique_ptr<ProgramProcess> holder_;
    std::string typed_;
    unsigned long holderWindow_ = 0;
};

TEST_P(DesktopFocusTest, TimerPopupsNeverTakeTheKeysOfTheFocusedProgram) {
    ASSERT_NO_FATAL_FAILURE(StartHolder());
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    EXPECT_EQ(FocusWindow(), holderWindow_) << "the icon took the keyboard when it appeared";
    TypeToHolder("abc", "");

    ASSERT_TRUE(WaitForPopup(true)) << log();
    EXPECT_EQ(FocusWindow(), holderWindow_) << "the timer's popup took the keyboard";
    TypeToHolder("def", "abc");

    // A click on the popup closes it, and the keyboard stays where it was.
    auto popup = GeometryOf(WindowNamed(kPopupTitle));
    ASSERT_TRUE(popup);
    xdotool("mousemove " + std::to_string(popup->x + popup->width / 2) + " " +
            std::to_string(popup->y + popup->height / 2) + " click 1");
    ASSERT_TRUE(WaitForPopup(false)) << log();
    EXPECT_EQ(FocusWindow(), holderWindow_) << "closing the popup moved the keyboard";
    TypeToHolder("ghi", "abcdef");

    // The next minute's popup, with the pointer elsewhere: still the holder's.
    xdotool("mousemove 10 10");
    ASSERT_TRUE(WaitForPopup(true)) << log();
    TypeToHolder("jkl", "abcdefghi");
    EXPECT_EQ(FocusWindow(), holderWindow_);
}

TEST_P(DesktopFocusTest, EscapeClosesTheTimersPopupOnceTheIconHasTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(StartHolder());
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    // A right click on the icon (a popup while it is held) gives Sunaro the
    // keyboard.
    MoveToIcon();
    xdotool("click 3");
    ASSERT_TRUE(Eventually([&] { return FocusWindow() == WindowNamed("Sunaro"); })) << log();
    ASSERT_TRUE(WaitForPopup(false));
    ASSERT_TRUE(WaitForPopup(true)) << log();
    xdotool("key Escape");
    EXPECT_TRUE(WaitForPopup(false)) << "Escape left the popup open; " << log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopFocusTest, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace desktoptest
