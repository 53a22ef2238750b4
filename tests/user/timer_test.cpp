// Timers on the manual clock, and the blocking loop that waits on the display
// only until the next timer is due.
#include "user/user_core_fixture.h"

namespace {

using TimerTest = UserCoreTest;

// Exercises window timers by moving a manual clock by hand and letting the message loop run. The
// tests that pump pending messages count ticks in the recorder's log or, for timers with a
// procedure, in a global counter. The last two block in GetMessage instead, where the headless
// display advances the same clock, so elapsed time and number of waits can be checked exactly.
int g_procedureTicks = 0;
void CountingTimer(HWND, UINT, UINT, DWORD) {
    ++g_procedureTicks;
}

TEST_F(TimerTest, FiresWhenDueOnceHoweverLateAndStopsWhenKilled) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    ASSERT_EQ(SetTimer(w, 7, 100, nullptr), 7);
    struct Step {
        DWORD advance;
        int ticks;
    };
    // 99 ms: not yet; 1 more: one tick; 350 more: still one (late ticks are
    // not queued up), and the next counts from then. A tick taken less than
    // a period late keeps the beat: the next is due a period after the last
    // was due, not after it was taken.
    for (const Step s :
         {Step{99, 0}, Step{1, 1}, Step{350, 1}, Step{0, 0}, Step{100, 1}, Step{130, 1}, Step{70, 1}}) {
        Record().log.clear();
        clock.advance(s.advance);
        user::RunPendingMessages();
        EXPECT_EQ(Record().count(w, WM_TIMER), s.ticks) << "after " << s.advance;
    }
    EXPECT_EQ(Record().last(w, WM_TIMER)->wParam, 7);
    EXPECT_TRUE(KillTimer(w, 7));
    EXPECT_FALSE(KillTimer(w, 7));
    Record().log.clear();
    clock.advance(1000);
    user::RunPendingMessages();
    EXPECT_EQ(Record().count(w, WM_TIMER), 0);
}

TEST_F(TimerTest, ProcedureTimersCallTheProcedureNotTheWindow) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    // The counter is global and outlives a test, so it starts from zero here.
    g_procedureTicks = 0;
    SetTimer(w, 1, 50, CountingTimer);
    clock.advance(50);
    user::RunPendingMessages();
    EXPECT_EQ(g_procedureTicks, 1);
    EXPECT_EQ(Record().count(w, WM_TIMER), 0);
}

TEST_F(TimerTest, TimersRunOutLikeThePlatformsAndDieWithTheirWindow) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    UINT made = 0;
    // Stops at the first refusal, so made is the number of timers granted out of 40 tries.
    for (UINT id = 1; id <= 40 && SetTimer(w, id, 1000, nullptr); ++id) ++made;
    EXPECT_EQ(made, 16u);
    EXPECT_EQ(SetTimer(w, 99, 1000, nullptr), 0);
    EXPECT_EQ(SetTimer(w, 3, 500, nullptr), 3);  // an existing id is only restarted
    EXPECT_EQ(SetTimer(HWND(0x4321), 1, 10, nullptr), 0);
    DestroyWindow(w);
    EXPECT_EQ(user::LiveTimerCount(), 0u);
}

TEST_F(TimerTest, IdleLoopWakesOncePerTickAndNeverOtherwise) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100);
    // A WM_PAINT still pending would be the first message GetMessage returns below.
    user::RunPendingMessages();  // first painting done
    SetTimer(w, 1, 1000, nullptr);
    const DWORD start = clock.now();
    const int waitsBefore = screen.waitCount();
    MSG msg;
    int ticks = 0;
    while (ticks < 5 && GetMessage(&msg, HWND{}, 0, 0)) {
        EXPECT_EQ(msg.message, WM_TIMER);
        ++ticks;
        DispatchMessage(&msg);
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(screen.waitCount() - waitsBefore, 5);
    EXPECT_EQ(clock.now() - start, 5000u);
}

TEST_F(TimerTest, ScriptedInputWakesTheLoopAtItsTime) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    user::RunPendingMessages();
    SetTimer(w, 1, 1000, nullptr);
    display::InputEvent press;
    press.kind = display::InputEvent::Kind::ButtonDown;
    press.x = press.y = 10;
    const DWORD start = clock.now();
    screen.at(start + 2500, press);
    MSG msg;
    std::vector<std::pair<UINT, DWORD>> seen;
    // Times are kept relative to start. The press at 2500 falls between two ticks and does not
    // shift the next one, still due at 3000.
    while (seen.size() < 4 && GetMessage(&msg, HWND{}, 0, 0))
        seen.emplace_back(msg.message, clock.now() - start);
    const std::vector<std::pair<UINT, DWORD>> want = {
        {WM_TIMER, 1000}, {WM_TIMER, 2000}, {WM_LBUTTONDOWN, 2500}, {WM_TIMER, 3000}};
    EXPECT_EQ(seen, want);
}

}  // namespace
