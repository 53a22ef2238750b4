// The word kept on the real desktop: a middle click while the right button
// holds the popup copies the entry, and once the popup has gone other
// programs paste it, xclip and xsel alike, from the clipboard and from the
// primary selection.
#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

// kEntry as a learner pastes it, in UTF-8.
constexpr char kCopied[] = "日本 [にほん]  nihon\n1. (n) Japan\n2. the land of the rising sun";

class DesktopClipboardTest : public DesktopProgram, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        if (!HaveProgram("xclip") || !HaveProgram("xsel")) GTEST_SKIP() << "xclip or xsel is not installed";
        Prepare(SessionOptions{GetParam()}, "");
    }
};

TEST_P(DesktopClipboardTest, AMiddleClickKeepsTheWordForOtherProgramsAfterThePopupHasGone) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    MoveToIcon();
    xdotool("mousedown 3");
    ASSERT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) != 0; })) << log();
    xdotool("click 2");
    xdotool("mouseup 3");
    ASSERT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) == 0; })) << "the popup stayed; " << log();

    // The program answers a reader from its own loop, which a broken answer
    // would leave waiting: each reader has a time limit.
    for (const char* reader : {"xclip -o -selection clipboard", "xsel --output --clipboard",
                               "xclip -o -selection primary", "xsel --output --primary"}) {
        SCOPED_TRACE(reader);
        std::optional<std::string> pasted;
        EXPECT_TRUE(Eventually([&] {
            pasted = RunCommand(std::string("timeout 10 ") + reader + " 2>/dev/null");
            return pasted && *pasted == kCopied;
        })) << (pasted ? *pasted : "(nothing)")
            << "\n"
            << log();
    }
    CloseThroughSystemMenu();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopClipboardTest, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace desktoptest
