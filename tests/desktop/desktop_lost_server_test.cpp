// The X server dies under the program (killed, as a crash ends it): whether
// the program was idle, held a popup or had a dialog open, it says so in
// one line naming the display and ends with status 1, and its settings
// file is as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

enum class Doing { Nothing, HoldingAPopup, InTheConfigDialog };

class DesktopLostServerTest : public DesktopProgram, public ::testing::WithParamInterface<Doing> {
protected:
    void SetUp() override { Prepare(SessionOptions{Desktop::Openbox}, "[PopupSetup]\nTime=5\nArea=3\n"); }
};

TEST_P(DesktopLostServerTest, IsReportedInOneLineWithStatusOne) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const std::string display = std::getenv("DISPLAY");
    switch (GetParam()) {
        case Doing::Nothing:
            break;
        case Doing::HoldingAPopup:
            MoveToIcon();
            xdotool("mousedown 3");
            ASSERT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) != 0; })) << log();
            break;
        case Doing::InTheConfigDialog:
            ASSERT_NE(OpenSystemMenu(), 0u);
            xdotool("key c c Return");
            ASSERT_TRUE(Eventually([] { return WindowNamed("Sunaro.s Configuration") != 0; })) << log();
            break;
    }
    const std::string settings = FileText(work_ + "/windir/sunaro.ini");
    session_->KillServer();
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << "the program went on without its server; " << log();
    EXPECT_EQ(*code, 1) << log();
    const std::string said = FileText(log_);
    EXPECT_NE(said.find("sunaro: the X display \"" + display + "\" went away"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "more than one line: " << said;
    EXPECT_EQ(FileText(work_ + "/windir/sunaro.ini"), settings);
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopLostServerTest,
                         ::testing::Values(Doing::Nothing, Doing::HoldingAPopup, Doing::InTheConfigDialog),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Doing::Nothing:
                                     return std::string("Idle");
                                 case Doing::HoldingAPopup:
                                     return std::string("HoldingAPopup");
                                 case Doing::InTheConfigDialog:
                                     return std::string("InTheConfigDialog");
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace desktoptest
