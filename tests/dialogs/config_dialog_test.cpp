// The configuration dialog end to end: the settings draft and when it
// becomes live and saved, the display-area picker, the reading-form combo
// box, and the Help button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/area_picker.h"
#include "dialogs/color_dialog.h"
#include "dialogs/config_dialog.h"
#include "dialogs/dialog_driver.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/help/help.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace dialogs_test {
namespace {

// Plays queued steps against the configuration dialog: checks inside a step see an open dialog,
// and checks after RunConfig see what its closing left behind. The tests compare three copies of
// the settings: SettingsDraft, which the dialogs edit, the live Settings, and the INI file. The
// picker's selection is global and outlives a dialog, so several tests open the dialog more than
// once. Steps capture locals by reference, which holds because RunConfig returns before those
// locals go.
constexpr gdi::Pixel kWhite = 0xFFFFFF;
constexpr gdi::Pixel kLightGrey = 0xC0C0C0;

class ConfigDialogTest : public DialogDriver {
protected:
    // Looks in the active window, so this and the helpers built on it work only while the
    // configuration dialog is in front.
    HWND Picker() { return GetDlgItem(Front(), kConfigAreaPicker); }
    // The centre of cell n (1 to 9) in the picker's client coordinates.
    POINT CellCentre(int n) {
        RECT r;
        GetClientRect(Picker(), &r);
        // Cells are thirds rounded down: a picker of 50 by 50 has cells of 16, and cell 6 gives
        // column 5 % 3 = 2 and row 5 / 3 = 1, so the point (40, 24).
        int w = r.right / 3, h = r.bottom / 3;
        return POINT{(n - 1) % 3 * w + w / 2, (n - 1) / 3 * h + h / 2};
    }
    void ClickCell(int n) {
        POINT p = CellCentre(n);
        ClickAt(Picker(), p.x, p.y);
    }
    // The picker answers this message with its selected cell, 1 to 9, or -1 when none is selected.
    int Shown() { return static_cast<int>(SendMessage(Picker(), WM_COMMAND, kAreaGetCommand, 0)); }
    int RunConfig() { return Run("ConfigDlg", CONFIGPROC); }
};

TEST_F(ConfigDialogTest, SubDialogOkMakesTheDraftLiveAndOnlyConfigOkSaves) {
    // Colour dialog OK: live at once, not in the file; Cancel here keeps it.
    Then([&] { ClickControl(kConfigColorButton); });
    Then([&] {
        // A swatch click colours the current button, and SetUp leaves none current, so the button
        // comes first. Column 3, row 1 is colour 7.
        ClickControl(kEntryColorButton);
        RECT area;
        GetControlInnerRect(Front(), kSwatchArea, &area);
        const SIZE cell = SwatchCellSize(&area);
        ClickAt(Front(), area.left + 3 * cell.cx + 5, area.top + cell.cy + 5);
    });
    Then([&] {
        EXPECT_EQ(SettingsDraft.DictEntry, 7);
        EXPECT_EQ(Settings.DictEntry, 11);
        ClickControl(kOkButton);
    });
    // The colour dialog's OK has copied the draft to the live settings, while the file keeps the
    // default 11 until the configuration dialog's own OK.
    Then([&] {
        EXPECT_EQ(Settings.DictEntry, 7);
        EXPECT_EQ(IniValue("Colors", "DictEntry"), "11");
        ClickControl(kCancelButton);
    });
    RunConfig();
    EXPECT_EQ(Settings.DictEntry, 7);
    EXPECT_EQ(IniValue("Colors", "DictEntry"), "11");

    // "2 hour", OK in the timer dialog, then Cancel: nothing changes.
    Then([&] { ClickControl(kConfigTimerButton); });
    Then([&] { ClickControl(kFirstIntervalButton + 9); });
    Then([&] { ClickControl(kOkButton); });
    Then([&] {
        // Unlike the colour dialog's OK, the timer dialog's leaves its choice in the draft alone,
        // so the Cancel below keeps it from going live.
        EXPECT_EQ(SettingsDraft.Time, 120);
        EXPECT_EQ(Settings.Time, 0);
        ClickControl(kCancelButton);
    });
    RunConfig();
    EXPECT_EQ(Settings.Time, 0);
    EXPECT_EQ(IniValue("PopupSetup", "Time"), "0");

    // OK writes the whole file, the colour committed earlier included.
    Then([&] { ClickControl(kOkButton); });
    RunConfig();
    // This run picks nothing itself: the 7 went live in the first run, and -1 is what OK stores
    // for a picker with no selection.
    EXPECT_EQ(IniValue("Colors", "DictEntry"), "7");
    EXPECT_EQ(IniValue("GeneralSetup", "CharSet"), "Hiragana");
    EXPECT_EQ(IniValue("PopupSetup", "Area"), "-1");
}

// A settings file that cannot be replaced (here a folder stands in its
// place): OK keeps the choices for this run and says they were not saved.
TEST_F(ConfigDialogTest, OkSaysWhenTheSettingsCannotBeSaved) {
    std::filesystem::remove(windowsDirectory_.file("sunaro.ini"));
    std::filesystem::create_directory(windowsDirectory_.file("sunaro.ini"));
    std::string caption;
    Then([&] {
        SendDlgItemMessage(Front(), kConfigReadingForm, CB_SETCURSEL, 3, 0);
        ClickControl(kOkButton);
    });
    // If no box comes and the dialog ends first, this step never runs and the caption stays empty,
    // which fails the check below.
    ThenAnswerFront(&caption);
    RunConfig();
    EXPECT_EQ(caption, "Sunaro") << "no message box";
    EXPECT_EQ(Settings.CharSet, 3) << "the choice still holds for this run";
    EXPECT_TRUE(std::filesystem::is_directory(windowsDirectory_.file("sunaro.ini")));
    EXPECT_NE(std::string(SettingsWriteProblem()).find("is not a plain file"), std::string::npos);
}

TEST_F(ConfigDialogTest, PickerShowsNothingForAStoredAreaOfNoneAndStoresMinusOne) {
    // Both 0, the default, and -1 stand for no area, and OK turns either into -1 in the live
    // settings and in the file.
    for (std::int16_t stored : {std::int16_t{0}, std::int16_t{-1}}) {
        Settings.Area = stored;
        Then([&] {
            EXPECT_EQ(Shown(), -1);
            for (int n = 1; n <= 9; ++n) {
                POINT p = CellCentre(n);
                EXPECT_EQ(PixelAt(Picker(), p.x, p.y), kWhite) << "cell " << n;
            }
            ClickControl(kOkButton);
        });
        RunConfig();
        EXPECT_EQ(Settings.Area, -1);
        EXPECT_EQ(IniValue("PopupSetup", "Area"), "-1");
    }
}

TEST_F(ConfigDialogTest, PickerSelectionOutlivesTheDialogButTheStoredAreaComesBackOnRepaint) {
    // Click 5 and cancel: the next opening still shows 5, and OK stores it.
    Then([&] { ClickCell(5); });
    Then([&] {
        POINT p = CellCentre(5);
        EXPECT_EQ(PixelAt(Picker(), p.x, p.y), kLightGrey);
        ClickControl(kCancelButton);
    });
    RunConfig();
    EXPECT_EQ(Settings.Area, 0);
    // A stored area of 0 names no cell that could replace the picker's own selection, which Cancel
    // did not clear.
    Then([&] {
        EXPECT_EQ(Shown(), 5);
        ClickControl(kOkButton);
    });
    RunConfig();
    EXPECT_EQ(Settings.Area, 5);

    // Stored 3, click 7, the colour dialog opens over it and closes: 3 again.
    Settings.Area = 3;
    Then([&] { ClickCell(7); });
    Then([&] {
        EXPECT_EQ(Shown(), 7);
        ClickControl(kConfigColorButton);
    });
    Then([&] { ClickControl(kCancelButton); });
    // Closing the colour dialog makes the picker repaint, and painting takes the stored area again
    // when it names a cell, so the click on 7 is lost and OK stores 3.
    Then([&] {
        EXPECT_EQ(Shown(), 3);
        POINT p = CellCentre(3);
        EXPECT_EQ(PixelAt(Picker(), p.x, p.y), kLightGrey);
        p = CellCentre(7);
        EXPECT_EQ(PixelAt(Picker(), p.x, p.y), kWhite);
        ClickControl(kOkButton);
    });
    RunConfig();
    EXPECT_EQ(Settings.Area, 3);
}

TEST_F(ConfigDialogTest, SetCommandTakesOnlyOneToNine) {
    Then([&] {
        struct Case {
            int set;
            int shown;
        };
        // The rows run in order on one picker, so a refused value shows as the cell set before it:
        // 10 and 0 leave the 1, and -1, sent as the word 65535, leaves the 9.
        for (Case c : {Case{1, 1}, Case{10, 1}, Case{0, 1}, Case{9, 9}, Case{-1, 9}}) {
            SendMessage(Picker(), WM_COMMAND, kAreaSetCommand, MAKELPARAM(static_cast<WORD>(c.set), 0));
            EXPECT_EQ(Shown(), c.shown) << "set " << c.set;
        }
        POINT p = CellCentre(9);
        EXPECT_EQ(PixelAt(Picker(), p.x, p.y), kLightGrey);
        ClickControl(kCancelButton);
    });
    RunConfig();
}

TEST_F(ConfigDialogTest, ClickInTheLeftoverStripTakesTheNearestCell) {
    Then([&] {
        // 50 pixels make cells of 16 and a strip of 2 at the right and bottom.
        RECT r;
        // GetWindowRect gives screen coordinates but MoveWindow takes the parent's client
        // coordinates, so the corner is converted to keep the picker in place.
        GetWindowRect(Picker(), &r);
        POINT corner{r.left, r.top};
        ScreenToClient(Front(), &corner);
        MoveWindow(Picker(), corner.x, corner.y, 50, 50, TRUE);
        GetClientRect(Picker(), &r);
        ASSERT_NE(r.right % 3, 0);
        ClickAt(Picker(), r.right - 1, r.bottom - 1);
    });
    Then([&] {
        // With a client width of 50 the click is at 49, and 49 / 16 = 3 is past the last column,
        // so it has to be held to 2; the row likewise, giving cell 2 * 3 + 2 + 1 = 9.
        EXPECT_EQ(areaPicker.column, 2);
        EXPECT_EQ(areaPicker.row, 2);
        EXPECT_EQ(Shown(), 9);
        ClickControl(kCancelButton);
    });
    RunConfig();
}

TEST_F(ConfigDialogTest, ComboHoldsTheFourReadingFormsAndOkWritesTheChosenName) {
    for (WORD form = 0; form < kReadingFormCount; ++form) {
        // Starting from another form (1, 2, 3, then 0 for the choices 0 to 3) makes each OK a real
        // change that the checks can see.
        Settings.CharSet = static_cast<WORD>((form + 1) % kReadingFormCount);
        Then([&] {
            HWND combo = GetDlgItem(Front(), kConfigReadingForm);
            ASSERT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), kReadingFormCount);
            for (int i = 0; i < kReadingFormCount; ++i) {
                char text[16] = "";
                SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), PointerToLParam(text));
                EXPECT_STREQ(text, ReadingFormNames[i]);
            }
            EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), Settings.CharSet);
            SendMessage(combo, CB_SETCURSEL, form, 0);
            ClickControl(kOkButton);
        });
        RunConfig();
        EXPECT_EQ(Settings.CharSet, form);
        EXPECT_EQ(IniValue("GeneralSetup", "CharSet"), ReadingFormNames[form]);
    }
}

TEST_F(ConfigDialogTest, HelpButtonsOpenTheirTopics) {
    // The help window comes to the front; the dialog under it takes over again.
    HWND asking{};
    auto help = [&](int id) {
        // Noted before the click, since afterwards the help window is the active one and a later
        // step needs the dialog back.
        asking = Front();
        ClickControl(id);
    };
    auto expectTopic = [&](const char* title) {
        EXPECT_EQ(HelpTopicShown(), title);
        WinHelp(owner_, helpPath, HELP_QUIT, 0);
        // ClickControl looks in the active window, so the dialog must be active again before the
        // step clicks its next button.
        SetActiveWindow(asking);
    };
    Then([&] { help(kConfigHelpButton); });
    Then([&] {
        expectTopic("Configuration");
        ClickControl(kConfigColorButton);
    });
    Then([&] { help(kColorHelpButton); });
    Then([&] {
        expectTopic("Colors");
        ClickControl(kCancelButton);
    });
    Then([&] { ClickControl(kConfigPathButton); });
    Then([&] { help(kPathHelpButton); });
    Then([&] {
        expectTopic("Paths");
        ClickControl(kFontBrowseButton);
    });
    Then([&] { help(kBrowseHelpButton); });
    Then([&] {
        expectTopic("Paths");
        ClickControl(IDCANCEL);
    });
    Then([&] { ClickControl(kPathCancelButton); });
    Then([&] { ClickControl(kCancelButton); });
    RunConfig();
}

TEST_F(ConfigDialogTest, LooksLikeItsTemplate) {
    // A selected cell brings the picker's grey marking into the compared picture too.
    Settings.Area = 5;
    Then([&] {
        ExpectGolden(Shot(Front()), "dialogs_config");
        ClickControl(kCancelButton);
    });
    RunConfig();
}

}  // namespace
}  // namespace dialogs_test
