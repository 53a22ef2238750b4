// The automatic popup through WinMain: one tick a second, a counted minute of
// 61 ticks, the interval read live; how a timer popup is dismissed; the
// right button meeting a timer popup; and the popup-timer dialog reached from
// the icon's "&Config...".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/screen_ink.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "support/golden.h"

namespace {

using app_test::LiveCounts;
using app_test::ProgramRun;

// Milliseconds between two timer ticks. Most looks are taken at N * kTick + 500, halfway between
// ticks, so tick N has been handled and tick N + 1 has not.
constexpr DWORD kTick = 1000;

// Clicks the open popup in the middle of its client area.
void ClickPopup(ProgramRun& run) {
    HWND popup = ProgramRun::OpenPopupWindow();
    // With no popup there is nothing to click. The missing popup is reported by the checks made
    // after the run.
    if (!popup) return;
    RECT r;
    GetClientRect(popup, &r);
    POINT p = ProgramRun::ClientPoint(popup, r.right / 2, r.bottom / 2);
    run.Screen().click(p.x, p.y);
}

struct Sample {
    DWORD time;
    bool open;
};

// Looks at the given times whether a popup is open; dismisses it by a click
// right after each time at which one is expected.
std::vector<Sample> Watch(ProgramRun& run, const std::vector<Sample>& expected, std::vector<Sample>& seen) {
    // Sized before any step is scheduled, because each step writes its own seen[i] through a
    // reference. The caller's run and seen must therefore live until Run returns, while the needed
    // parts of expected are copied into the step.
    seen.resize(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        run.At(expected[i].time, [&run, &seen, i, t = expected[i].time, dismiss = expected[i].open] {
            // The state is recorded before the click that would change it. The click follows what
            // was expected, not what was seen, so a popup that opens too early is left open and
            // noted.
            seen[i] = Sample{t, bool(ProgramRun::OpenPopupWindow())};
            if (dismiss) ClickPopup(run);
        });
    }
    // Handing the list back lets a caller write it inline in the call and still have it for
    // ExpectSamples.
    return expected;
}

void ExpectSamples(const std::vector<Sample>& expected, const std::vector<Sample>& seen) {
    // Stops here on a size mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(expected.size(), seen.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(seen[i].open, expected[i].open) << "at " << expected[i].time << " ms";
}

// Five counted minutes are 5 * 61 = 305 ticks, so popups are due at ticks 305 and 610. The looks
// at 304 and 609 show that neither comes a tick early, and the second pair shows that dismissing
// the first popup does not shift the next interval.
TEST(PopupTimer, FiveMinutesIs305TicksEachTime) {
    ProgramRun run;
    run.SetIni("PopupSetup", "Time", "5");
    std::vector<Sample> seen;
    auto expected = Watch(run,
                          {{304 * kTick + 500, false},
                           {305 * kTick + 500, true},
                           {609 * kTick + 500, false},
                           {610 * kTick + 500, true}},
                          seen);
    // Starts at a value the check rejects, so a step that never ran cannot pass as 0.
    WORD heldAfterTimer = 9;
    HWND capture{};
    // Runs 300 ms before Watch looks and clicks at 305.5 s, so the timer popup is still open here.
    run.At(305 * kTick + 200, [&] {
        heldAfterTimer = rightButtonHeld;
        capture = GetCapture();
    });
    EXPECT_EQ(run.Run(611 * kTick), 0);
    ExpectSamples(expected, seen);
    // A timer popup is not held by the button: it stays until dismissed.
    EXPECT_EQ(heldAfterTimer, 0);
    EXPECT_FALSE(capture);
}

TEST(PopupTimer, ZeroMeansNoAutomaticPopup) {
    ProgramRun run;  // a fresh settings file holds Time 0
    bool everOpen = false;
    int counted = 0;
    // One look shortly after the end of each counted minute: 61.5 s, 122.5 s and so on up to
    // 1952.5 s.
    for (DWORD t = 61 * kTick + 500; t < 2000 * kTick; t += 61 * kTick) {
        run.At(t, [&] {
            everOpen |= popupOpen != 0;
            // Or-ing keeps any bit that was ever set, so a single nonzero counter at any look
            // makes the final check fail.
            counted |= timerSeconds | timerMinutes;
        });
    }
    EXPECT_EQ(run.Run(2000 * kTick), 0);
    EXPECT_FALSE(everOpen);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(run.IniValue("PopupSetup", "Time"), "0");
}

// The interval is compared only when a counted minute ends. At 1220.5 s, 20 minutes are counted,
// already more than the new 10, yet the popup waits for the end of minute 21, at 21 * 61 = 1281 s.
// The next one follows a full new interval later, 10 * 61 = 610 s.
TEST(PopupTimer, LoweredIntervalTakesEffectAtTheNextMinute) {
    ProgramRun run;
    run.SetIni("PopupSetup", "Time", "30");
    std::int16_t minutesCounted = -1;
    // 20 minutes counted: lower the interval to 10, as a confirmed dialog would.
    run.At(20 * 61 * kTick + 500, [&] {
        minutesCounted = timerMinutes;
        Settings.Time = 10;
    });
    std::vector<Sample> seen;
    auto expected = Watch(run,
                          {{1280 * kTick + 500, false},
                           {1281 * kTick + 500, true},
                           {(1281 + 609) * kTick + 500, false},
                           {(1281 + 610) * kTick + 500, true}},
                          seen);
    EXPECT_EQ(run.Run((1281 + 611) * kTick), 0);
    EXPECT_EQ(minutesCounted, 20);
    ExpectSamples(expected, seen);
}

// The button goes down at 60.5 s, just before the one-minute interval ends at tick 61, and stays
// down across that tick.
TEST(PopupTimer, IntervalEndingWhileTheButtonIsHeldMakesNoSecondPopup) {
    ProgramRun run;
    run.SetIni("PopupSetup", "Time", "1");
    HWND pressed{};
    LiveCounts held, atTick;
    HWND windowAfterTick{};
    bool openAfterRelease = false;
    run.At(60 * kTick + 500, [&] { run.PressIcon(); });
    run.At(60 * kTick + 600, [&] {
        // The handle is kept because popupWindow is expected to be null after the tick, although
        // this window still exists. The later steps reach the popup through this copy.
        pressed = ProgramRun::OpenPopupWindow();
        held = LiveCounts::Now();
    });
    run.At(61 * kTick + 500, [&] {
        atTick = LiveCounts::Now();
        windowAfterTick = popupWindow;
    });
    run.At(62 * kTick, [&] { run.ReleaseIcon(); });
    run.At(62 * kTick + 100, [&] { openAfterRelease = IsWindow(pressed) != 0; });
    // A release over the popup itself dismisses it.
    run.At(63 * kTick, [&] {
        POINT p = ProgramRun::ClientPoint(pressed, 30, 30);
        run.Screen().click(p.x, p.y, display::Button::Right);
    });
    EXPECT_EQ(run.Run(64 * kTick), 0);
    // Without a real handle the last check would pass for nothing, as IsWindow is false for null.
    ASSERT_TRUE(pressed);
    EXPECT_EQ(atTick, held) << "a second popup was made";
    EXPECT_FALSE(windowAfterTick);
    EXPECT_TRUE(openAfterRelease) << "the release on the icon closed the popup";
    EXPECT_FALSE(IsWindow(pressed));
}

// The timer popup opens at tick 61 and the icon is pressed half a second later. The press must
// neither make a second popup nor move the first, and the release that follows must not close it,
// unlike the release after a press that opened the popup itself.
TEST(PopupTimer, SecondPressKeepsTheTimerPopup) {
    ProgramRun run;
    run.SetIni("PopupSetup", "Time", "1");
    HWND timerPopup{};
    RECT before{}, after{};
    LiveCounts open, pressed;
    bool stillOpen = false;
    run.At(61 * kTick + 500, [&] {
        timerPopup = ProgramRun::OpenPopupWindow();
        before = ProgramRun::WindowRectOf(timerPopup);
        open = LiveCounts::Now();
        run.PressIcon();
    });
    run.At(61 * kTick + 600, [&] {
        pressed = LiveCounts::Now();
        after = ProgramRun::WindowRectOf(timerPopup);
        run.ReleaseIcon();
    });
    // The window and the popupOpen flag must agree that the popup is still there.
    run.At(61 * kTick + 700, [&] { stillOpen = IsWindow(timerPopup) && popupOpen; });
    EXPECT_EQ(run.Run(62 * kTick), 0);
    ASSERT_TRUE(timerPopup);
    EXPECT_EQ(pressed, open);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_TRUE(stillOpen);
}

TEST(PopupTimer, WaysToDismissATimerPopup) {
    enum class Way { LeftClick, RightClick, RightRelease, EscapeChar, EscapeKey, LetterKey, EnterKey };
    const struct {
        const char* what;
        Way way;
        bool closes;
    } cases[] = {
        {"left click", Way::LeftClick, true},
        {"right click", Way::RightClick, true},
        {"right release alone", Way::RightRelease, true},
        {"Escape sent as a character", Way::EscapeChar, true},
        // The popup hands the keyboard to the icon, so typed keys reach the
        // main window, which closes the popup on Escape and takes no other.
        {"Escape typed", Way::EscapeKey, true},
        {"a letter typed", Way::LetterKey, false},
        {"Enter typed", Way::EnterKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        run.SetIni("PopupSetup", "Time", "1");
        HWND popup{};
        LiveCounts idle, after;
        // Taken half a second before the tick that opens the popup, so the comparison after
        // closing covers everything the popup made.
        run.At(60 * kTick + 500, [&] { idle = LiveCounts::Now(); });
        run.At(61 * kTick + 500, [&] {
            popup = ProgramRun::OpenPopupWindow();
            if (!popup) return;
            POINT p = ProgramRun::ClientPoint(popup, 40, 40);
            display::HeadlessDisplay& s = run.Screen();
            switch (c.way) {
                case Way::LeftClick:
                    s.click(p.x, p.y);
                    break;
                case Way::RightClick:
                    s.click(p.x, p.y, display::Button::Right);
                    break;
                case Way::RightRelease:
                    s.release(p.x, p.y, display::Button::Right);
                    break;
                case Way::EscapeChar:
                    // Posted straight to the popup's window, bypassing the keyboard focus that
                    // decides where the typed keys below go.
                    PostMessage(popup, WM_CHAR, 27, 0);
                    break;
                case Way::EscapeKey:
                    s.key(VK_ESCAPE, 27);
                    break;
                case Way::LetterKey:
                    s.key('A', 'a');
                    break;
                case Way::EnterKey:
                    s.key(VK_RETURN, '\r');
                    break;
            }
        });
        // Starts true, so a case that should close the popup fails if the look below never ran.
        bool open = true;
        run.At(61 * kTick + 700, [&] {
            open = IsWindow(popup) != 0;
            after = LiveCounts::Now();
        });
        EXPECT_EQ(run.Run(62 * kTick), 0);
        ASSERT_TRUE(popup);
        EXPECT_EQ(!open, c.closes);
        // Counts are compared only after a close; a popup still open would add its own window and
        // bitmaps.
        if (c.closes) {
            EXPECT_EQ(after, idle);
        }
    }
}

// From the configuration dialog: Alt+P moves to "&Popup Timer..." (it shares
// its P with "&Path Config..."), Enter presses it.
void OpenPopupTimerDialog(ProgramRun& run) {
    // The configuration dialog must already be active to receive these keys; callers post its
    // command 100 ms earlier.
    run.Screen().key('P', 'p', display::kAlt);
    run.Screen().key(VK_RETURN, '\r');
}

TEST(PopupTimerDialog, ShowsTheTimeToThePopupAndStoresTheChoice) {
    const struct {
        const char* time;  // in the settings file; nullptr: a fresh file
        DWORD openAtTick;
        const char* shown;
        int checked;
        int click;  // 0: OK without choosing
        const char* stored;
    } cases[] = {
        {nullptr, 5, "0.0", 114, 0, "0"},
        {"5", 132, "2.50", 101, 102, "10"},  // m = 2, s = 10
        {"5", 122, "3.59", 101, 113, "1"},   // m = 2, s = 0
        {"5", 182, "2.0", 101, 0, "5"},      // m = 2, s = 60
        // A hand-edited value: the nearest choice, and OK stores it.
        {"7", 5, "6.55", 101, 0, "5"},
        {"100", 5, "99.55", 109, 0, "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ProgramRun run;
        if (c.time) run.SetIni("PopupSetup", "Time", c.time);
        const DWORD t = c.openAtTick * kTick + 500;
        std::string shown;
        int checked = 0;
        run.At(t, [] { PostMessage(mainWindow, WM_SYSCOMMAND, kConfigCommand, 0); });
        run.At(t + 100, [&] { OpenPopupTimerDialog(run); });
        run.At(t + 200, [&] {
            HWND dialog = GetActiveWindow();
            char text[32] = "";
            GetDlgItemText(dialog, kTimeToPopupText, text, sizeof text);
            shown = text;
            for (int id = kFirstIntervalButton; id <= kLastIntervalButton; ++id)
                if (IsDlgButtonChecked(dialog, id)) checked = checked ? -1 : id;
            if (c.click) run.ClickControl(dialog, c.click);
        });
        run.At(t + 300, [&] { run.ClickControl(GetActiveWindow(), kOkButton); });
        run.At(t + 400, [&] { run.ClickControl(GetActiveWindow(), kOkButton); });  // the configuration's
        EXPECT_EQ(run.Run(t + 1000), 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(run.IniValue("PopupSetup", "Time"), c.stored);
        EXPECT_EQ(std::to_string(Settings.Time), c.stored);
    }
}

// The dialog as it first shows with the four-hour interval, before the first
// tick: its widest time to the next popup, "240.59", in full.
TEST(PopupTimerDialog, LooksLikeItsTemplate) {
    ProgramRun run;
    run.SetIni("PopupSetup", "Time", "240");
    gdi::Surface shot;
    std::string shown;
    run.At(300, [] { PostMessage(mainWindow, WM_SYSCOMMAND, kConfigCommand, 0); });
    run.At(400, [&] { OpenPopupTimerDialog(run); });
    run.At(500, [&] {
        HWND dialog = GetActiveWindow();
        char text[32] = "";
        GetDlgItemText(dialog, kTimeToPopupText, text, sizeof text);
        shown = text;
        shot = app_test::WindowPixels(run.Shot(), dialog);
        run.ClickControl(dialog, kCancelButton);
    });
    run.At(600, [&] { run.ClickControl(GetActiveWindow(), kCancelButton); });
    EXPECT_EQ(run.Run(900), 0);
    EXPECT_EQ(shown, "240.59");
    EXPECT_GOLDEN(shot, "app_popup_timer_dialog");
}

}  // namespace
