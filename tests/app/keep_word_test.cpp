// Keeping the word through WinMain: a middle click while the right button
// holds a popup, or on a timer's popup, or Ctrl+C while Sunaro has the
// keyboard, puts the entry on the clipboard as a learner pastes it, and the
// text stays there after the popup has gone; and the words shown are listed
// by the icon's "&Recent Words..." after a restart.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "kana/euc_text.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"

namespace {

using app_test::ProgramRun;

constexpr DWORD kTick = 1000;

// The middle click has to copy without ending the hold, so `stillHeld` is taken at 700, after the
// click and before the release at 800, when a missing popup can only be blamed on the click.
TEST(KeepWord, AMiddleClickOnAHeldPopupCopiesTheEntryAsALearnerPastesIt) {
    const struct {
        const char* what;
        const char* line;  // UTF-8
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

TEST(KeepWord, ATimersPopupCopiedFromStaysUntilItIsClicked) {
    ProgramRun run;
    run.UseDictionary(Euc("猫 [ねこ] /(n) cat/\n"));
    // No icon is pressed in this test: with `Time` at 1 the program is expected to have opened a
    // popup by itself by 61500.
    run.SetIni("PopupSetup", "Time", "1");
    HWND popup{};
    bool openAfterCopy = false;
    run.At(61 * kTick + 500, [&] {
        popup = ProgramRun::OpenPopupWindow();
        ASSERT_TRUE(popup);
        POINT p = ProgramRun::ClientPoint(popup, 40, 40);
        run.Screen().click(p.x, p.y, display::Button::Middle);
    });
    run.At(61 * kTick + 600, [&] {
        openAfterCopy = IsWindow(popup) != 0;
        POINT p = ProgramRun::ClientPoint(popup, 40, 40);
        run.Screen().click(p.x, p.y);
    });
    EXPECT_EQ(run.Run(62 * kTick), 0);
    EXPECT_TRUE(openAfterCopy);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(run.Screen().clipboardText(), "猫 [ねこ]  neko\n1. (n) cat");
}

TEST(KeepWord, CtrlCCopiesWhileAPopupShowsAndNothingElseDoes) {
    ProgramRun run;
    run.UseDictionary(Euc("猫 [ねこ] /(n) cat/\n"));
    std::string withoutPopup = "unset", plainC = "unset";
    run.At(300, [&] { run.Screen().key('C', 0, display::kControl); });
    run.At(400, [&] { withoutPopup = run.Screen().clipboardText(); });
    run.At(500, [&] { run.PressIcon(); });
    // Made with the popup up, like the Ctrl+C at 700, so the missing Ctrl is what must keep it
    // from copying. The clipboard is read at 650, before that later press can fill it.
    run.At(600, [&] { run.Screen().key('C', 'c'); });
    run.At(650, [&] { plainC = run.Screen().clipboardText(); });
    run.At(700, [&] { run.Screen().key('C', 0, display::kControl); });
    run.At(800, [&] { run.ReleaseIcon(); });
    EXPECT_EQ(run.Run(900), 0);
    EXPECT_EQ(withoutPopup, "");
    EXPECT_EQ(plainC, "") << "a C without Ctrl copied";
    EXPECT_EQ(run.Screen().clipboardText(), "猫 [ねこ]  neko\n1. (n) cat");
}

// Three runs share one state folder and show cat, dog and cat again, each from a dictionary with a
// single entry so the word is certain. A fourth run opens the list without pressing for a popup.
// The second cat must move its row to the top rather than add one, giving neko, inu.
TEST(KeepWord, TheWordsShownAreListedAfterARestartNewestFirst) {
    std::string state = (std::filesystem::temp_directory_path() / "sunaro-state-XXXXXX").string();
    // `mkdtemp` overwrites the X's in place, so `state` must be a writable string and afterwards
    // holds the real folder name.
    ASSERT_TRUE(mkdtemp(state.data()));
    for (const char* line : {"猫 [ねこ] /(n) cat/\n", "犬 [いぬ] /(n) dog/\n", "猫 [ねこ] /(n) cat/\n"}) {
        ProgramRun run;
        run.UseStateHome(state);
        run.UseDictionary(Euc(line));
        run.At(500, [&] { run.PressIcon(); });
        run.At(600, [&] { run.ReleaseIcon(); });
        EXPECT_EQ(run.Run(700), 0);
    }
    ProgramRun run;
    run.UseStateHome(state);
    std::vector<std::string> rows;
    std::string title;
    run.At(500, [&] {
        POINT c = run.IconCentre();
        run.Screen().click(c.x, c.y);  // the icon's menu
    });
    // R picks "&Recent Words..." from the menu the click opened, by the letter after the
    // ampersand.
    run.At(600, [&] { run.Screen().key('R', 'r'); });
    run.At(800, [&] {
        HWND dialog = GetActiveWindow();
        char text[64] = "";
        GetWindowText(dialog, text, sizeof text);
        // Copied out at once, because the loop below reuses `text` for every row.
        title = text;
        HWND list = GetDlgItem(dialog, kRecentList);
        for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETTEXT is given no buffer size, so each row has to fit the 64 bytes of `text`
            // with its null; neko needs 5.
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), PointerToLParam(text));
            rows.emplace_back(text);
        }
        run.Screen().key(VK_ESCAPE, 27);
    });
    EXPECT_EQ(run.Run(1000), 0);
    EXPECT_EQ(title, "Recent Words");
    EXPECT_EQ(rows, (std::vector<std::string>{"neko", "inu"})) << "each word once, the newest first";
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(state, ignored);
}

}  // namespace
