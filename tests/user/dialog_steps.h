// Runs a test dialog modally with DialogBox on the headless screen and plays
// the test's steps, one per tick of a timer on the owner, while its nested
// loop runs. Steps click and type at screen coordinates, so input goes
// through hit-testing, capture, focus and the dialog manager's keys as a
// user's would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/resource.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"

namespace dialog_steps {

using Step = std::function<void(HWND dialog)>;

// The dialog the steps act on; the procedure sets it at WM_INITDIALOG.
inline HWND theDialog;
inline std::vector<Step> steps;
inline display::HeadlessDisplay* screen = nullptr;

POINT OnScreen(HWND w, int x, int y);
POINT CentreOf(HWND control);
void ClickAt(HWND w, int x, int y);
void Click(HWND dialog, int id);
// Clicks item `index` of the dropped list (the window holding the capture)
// of a combo box with `count` items; false when no list is dropped.
bool ClickDroppedItem(int index, int count);
void Key(unsigned vk, unsigned modifiers = 0);
void Type(const std::string& text);

class DialogStepsTest : public ::testing::Test {
protected:
    explicit DialogStepsTest(std::span<const kernel::Resource> resources) : resources_(resources) {}
    void SetUp() override;
    void TearDown() override;
    // Runs the template; a last step ends a dialog still open with 99, so a
    // failed step never hangs the test.
    int Run(const char* templateName, DialogProcedure procedure);

    kernel::ManualClock clock{10000};
    kernel::ScopedClock useClock{clock};
    display::HeadlessDisplay display{display::Size{640, 480}, &clock};
    HWND owner;

private:
    std::span<const kernel::Resource> resources_;
};

}  // namespace dialog_steps
