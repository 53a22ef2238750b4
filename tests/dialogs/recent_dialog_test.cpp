// "Recent Words": the words shown last listed newest first with their
// headwords and readings drawn from the glyph file; Show opens a word's
// popup as the timer does, Copy puts it on the clipboard, Close closes.
#include "recent_dialog/recent_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "datafiles/data_folders.h"
#include "dialogs/dialog_driver.h"
#include "dictionary/entry_record.h"
#include "kana/euc_text.h"
#include "platform/user/dialog.h"
#include "popup/popup.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "render/glyph_cache.h"
#include "resources/resource_ids.h"

namespace dialogs_test {
namespace {

class RecentDialogTest : public DialogDriver {
protected:
    void SetUp() override {
        DialogDriver::SetUp();
        RememberStartFolder(SUNARO_BUILD_DATA);
        ASSERT_EQ(LoadGlyphFont(), 1);
        RegisterPopupClass(appInstance);
        mainWindow = owner_;
        recentWords.count = 0;
        for (const char* line :
             {"先生 [せんせい] /(n) teacher/master/doctor/", "コーヒー [こーひー] /(n) coffee/",
              "食べる [たべる] /(v1) to eat/to live on/"}) {
            EntryRecord e;
            ParseEntryLine(Euc(line).c_str(), &e);
            ASSERT_EQ(RememberEntry(&e), 1);
        }
    }
    void TearDown() override {
        if (popupOpen && IsWindow(popupWindow)) DestroyWindow(popupWindow);
        popupWindow = HWND{};
        mainWindow = HWND{};
        recentWords.count = 0;
        ResetGlyphCache();
        ForgetStartFolder();
        DialogDriver::TearDown();
    }
    void ClickRow(int row) {
        HWND list = GetDlgItem(Front(), kRecentList);
        RECT r;
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), PointerToLParam(&r));
        ClickAt(list, r.left + 20, (r.top + r.bottom) / 2);
    }
    static std::string ShownHeadword() {
        return popupOpen && IsWindow(popupWindow) ? currentEntry.headword : "(no popup)";
    }
};

TEST_F(RecentDialogTest, ListsTheWordsNewestFirstWithTheirReadings) {
    Then([&] {
        HWND list = GetDlgItem(Front(), kRecentList);
        EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
        char text[64] = "";
        SendMessage(list, LB_GETTEXT, 0, PointerToLParam(text));
        EXPECT_STREQ(text, "taberu") << "a typed letter finds a word by its romaji";
        ExpectGolden(Shot(Front()), "dialogs_recent");
        Key('K', 'k');
    });
    Then([&] {
        EXPECT_EQ(SendDlgItemMessage(Front(), kRecentList, LB_GETCURSEL, 0, 0), 1);
        Key(VK_ESCAPE, 27);
    });
    EXPECT_EQ(Run("RecentDlg", RECENTPROC), 0);
}

TEST_F(RecentDialogTest, ShowOpensTheWordsPopupAsTheTimerDoesAndCopyCopiesIt) {
    std::string shown, shownAgain;
    Then([&] { ClickRow(2); });
    Then([&] { ClickControl(kRecentCopyButton); });
    Then([&] {
        EXPECT_EQ(display_.clipboardText(), "先生 [せんせい]  sensei\n1. (n) teacher\n2. master\n3. doctor");
        ClickControl(kRecentShowButton);
    });
    Then([&] {
        shown = ShownHeadword();
        EXPECT_NE(Front(), popupWindow) << "the dialog keeps the keyboard";
        EXPECT_FALSE(rightButtonHeld);
        EXPECT_FALSE(GetCapture());
        HWND list = GetDlgItem(Front(), kRecentList);
        RECT r;
        SendMessage(list, LB_GETITEMRECT, 0, PointerToLParam(&r));
        DoubleClickAt(list, r.left + 20, (r.top + r.bottom) / 2);
    });
    Then([&] {
        shownAgain = ShownHeadword();
        EXPECT_EQ(recentWords.count, 3) << "showing a word again is no new word";
        ClickControl(IDCANCEL);
    });
    EXPECT_EQ(Run("RecentDlg", RECENTPROC), 0);
    EXPECT_EQ(shown, Euc("先生"));
    EXPECT_EQ(shownAgain, Euc("食べる")) << "the popup open gave way";
    EXPECT_EQ(ShownHeadword(), Euc("食べる")) << "the popup stays until it is clicked";
}

TEST_F(RecentDialogTest, AWordShownMeanwhileLeavesTheRowsAsTheyWere) {
    Then([&] {
        EntryRecord e;
        ParseEntryLine(Euc("猫 [ねこ] /(n) cat/").c_str(), &e);
        RememberEntry(&e);  // as a timer's popup would
        ClickControl(kRecentCopyButton);
    });
    Then([&] { ClickControl(IDCANCEL); });
    EXPECT_EQ(Run("RecentDlg", RECENTPROC), 0);
    EXPECT_EQ(display_.clipboardText(), "食べる [たべる]  taberu\n1. (v1) to eat\n2. to live on");
}

TEST_F(RecentDialogTest, WithNoWordsThereIsNothingToShowOrCopy) {
    recentWords.count = 0;
    Then([&] {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Front(), kRecentShowButton)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Front(), kRecentCopyButton)));
        Key(VK_RETURN, '\r');
    });
    Then([&] {
        EXPECT_EQ(ShownHeadword(), "(no popup)");
        ClickControl(IDCANCEL);
    });
    EXPECT_EQ(Run("RecentDlg", RECENTPROC), 0);
    EXPECT_EQ(display_.clipboardText(), "");
}

}  // namespace
}  // namespace dialogs_test
