// Drives the program's dialogs on the headless display: a test owner window
// runs the dialog modally, and a timer on it plays the test's steps one tick
// at a time while the modal loops run. Steps click and type at screen
// coordinates, so input goes through the real hit-testing and controls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kernel/scratch_folder.h"
#include "platform/display/headless/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/wintypes.h"
#include "platform/user/user.h"

namespace dialogs_test {

class DialogDriver : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a step; each runs on its own timer tick, after the input of the
    // one before has been handled.
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Runs the dialog from the owner; returns DialogBox's result once every
    // step has run (dialogs still open then are ended, so a failed step
    // never hangs the test).
    int Run(const char* templateName, DialogProcedure procedure);

    // The dialog in front (the active window).
    static HWND Front();
    void ClickControl(int id, display::Button button = display::Button::Left);
    // A point in the client coordinates of `window`.
    void ClickAt(HWND window, int x, int y, display::Button button = display::Button::Left);
    void DoubleClickAt(HWND window, int x, int y);
    void Key(unsigned virtualKey, unsigned char character = 0);
    // Adds a step that takes the caption of the window in front (a message
    // box, if one came) into `caption` and answers it with Enter.
    void ThenAnswerFront(std::string* caption);

    // The screen's pixel at a point of the window's client area.
    gdi::Pixel PixelAt(HWND window, int x, int y);
    // The window's whole outer rectangle from the screen.
    gdi::Surface Shot(HWND window);
    // The title of the topic the help window shows, "" when none is open.
    static std::string HelpTopicShown();

    // The INI file's value of a key, as text.
    static std::string IniValue(const char* section, const char* key);

    ScratchFolder windowsDirectory_;
    kernel::ManualClock clock_;
    kernel::ScopedClock useClock_{clock_};
    display::HeadlessDisplay display_{display::Size{640, 480}, &clock_};
    HWND owner_;

private:
    static void Tick(HWND, UINT, UINT, DWORD);
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int idleTicks_ = 0;
};

// Compares with tests/golden/NAME.png; on a mismatch (or a missing golden)
// writes NAME.actual.png and NAME.diff.png into the build's golden-output
// folder, and SUNARO_UPDATE_GOLDEN=1 writes the expected file instead.
void ExpectGolden(const gdi::Surface& actual, const std::string& name);

}  // namespace dialogs_test
