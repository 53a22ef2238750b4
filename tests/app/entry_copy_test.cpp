// Keeping the word through WinMain: a middle click while the right button
// holds a popup, or on a timer's popup, or Ctrl+C while Sunaro has the
// keyboard, puts the entry on the clipboard as a learner pastes it, and the
// text stays there after the popup has gone.
#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "kana/euc_text.h"
#include "platform/user/user.h"
#include "popup/popup.h"

namespace {

using app_test::ProgramRun;

// One thousand units of the clock that `At` and `Run` count in, so `61 * kTick + 500` below is
// 61500.
constexpr DWORD kTick = 1000;

// Each case has its own run and a dictionary of one line, so the popup has only that entry to
// show. The icon is pressed at 500, the popup clicked at 600 and looked for at 700, and the button
// let go at 800; the clipboard is read after the run has ended at 900.
TEST(EntryCopy, AMiddleClickOnAHeldPopupCopiesTheEntryAsALearnerPastesIt) {
    const struct {
        const char* what;
        const char* line;  // UTF-8
        // The bracketed reading is left out when it equals the headword or the line has none. A
        // Latin letter before a particle goes from the kana but decides the romaji: こんにちwは gives
        // こんにちは and konnichiwa.
        const char* copied;
    } cases[] = {
        {"kanji", "先生 [せんせい] /(n) teacher/master/doctor/",
         "先生 [せんせい]  sensei\n1. (n) teacher\n2. master\n3. doctor"},
        {"kana only, with a particle", "こんにちは [こんにちwは] /(int) hello/",
         "こんにちは  konnichiwa\n1. (int) hello"},
        {"a particle after kanji", "何処へ [どこeへ] /(exp) where to/",
         "何処へ [どこへ]  dokoe\n1. (exp) where to"},
        {"katakana with long vowels", "コーヒー /(n) coffee/", "コーヒー  koohii\n1. (n) coffee"},
        {"ten senses", "言葉 [ことば] /one/two/three/four/five/six/seven/eight/nine/ten (+2 more senses)/",
         "言葉 [ことば]  kotoba\n1. one\n2. two\n3. three\n4. four\n5. five\n6. six\n7. seven\n8. eight\n"
         "9. nine\n10. ten (+2 more senses)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        run.UseDictionary(Euc(std::string(c.line) + "\n"));
        bool stillHeld = false;
        run.At(500, [&] { run.PressIcon(); });
        run.At(600, [&] {
            // The window is looked up inside the step, since the press that opens it comes only at
            // 500.
            POINT p = ProgramRun::ClientPoint(ProgramRun::OpenPopupWindow(), 40, 40);
            run.Screen().click(p.x, p.y, display::Button::Middle);
        });
        run.At(700, [&] { stillHeld = ProgramRun::OpenPopupWindow() != HWND{}; });
        run.At(800, [&] { run.ReleaseIcon(); });
        EXPECT_EQ(run.Run(900), 0);
        EXPECT_TRUE(stillHeld) << "the middle click closed the popup";
        EXPECT_EQ(run.Screen().clipboardText(), c.copied);
    }
}

TEST(EntryCopy, ATimersPopupCopiedFromStaysUntilItIsClicked) {
    ProgramRun run;
    run.UseDictionary(Euc("猫 [ねこ] /(n) cat/\n"));
    run.SetIni("PopupSetup", "Time", "1");
    // Declared outside the steps because the click at 61600 and the check after the run need the
    // same window.
    HWND popup{};
    bool openAfterCopy = false;
    run.At(61 * kTick + 500, [&] {
        popup = ProgramRun::OpenPopupWindow();
        ASSERT_TRUE(popup);
        POINT p = ProgramRun::ClientPoint(popup, 40, 40);
        run.Screen().click(p.x, p.y, display::Button::Middle);
    });
    run.At(61 * kTick + 600, [&] {
        // Asked before the plain click, which is meant to close the popup; asked after it, a popup
        // closed by copying would look the same.
        openAfterCopy = IsWindow(popup) != 0;
        POINT p = ProgramRun::ClientPoint(popup, 40, 40);
        run.Screen().click(p.x, p.y);
    });
    EXPECT_EQ(run.Run(62 * kTick), 0);
    EXPECT_TRUE(openAfterCopy);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(run.Screen().clipboardText(), "猫 [ねこ]  neko\n1. (n) cat");
}

TEST(EntryCopy, CtrlCCopiesWhileAPopupShowsAndNothingElseDoes) {
    ProgramRun run;
    run.UseDictionary(Euc("猫 [ねこ] /(n) cat/\n"));
    // "unset" tells a clipboard that was read as empty from a step that never ran, since both
    // strings are expected to end as "".
    std::string withoutPopup = "unset", plainC = "unset";
    run.At(300, [&] { run.Screen().key('C', 0, display::kControl); });
    run.At(400, [&] { withoutPopup = run.Screen().clipboardText(); });
    run.At(500, [&] { run.PressIcon(); });
    run.At(600, [&] { run.Screen().key('C', 'c'); });
    run.At(650, [&] { plainC = run.Screen().clipboardText(); });
    run.At(700, [&] { run.Screen().key('C', 0, display::kControl); });
    run.At(800, [&] { run.ReleaseIcon(); });
    EXPECT_EQ(run.Run(900), 0);
    EXPECT_EQ(withoutPopup, "");
    EXPECT_EQ(plainC, "") << "a C without Ctrl copied";
    EXPECT_EQ(run.Screen().clipboardText(), "猫 [ねこ]  neko\n1. (n) cat");
}

}  // namespace
