// The path dialog and its directory browser over a temporary folder tree:
// entering a folder, Select into the draft at once, Cancel, the length cut
// of OK, and the current directory that follows the browser.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/dialog_driver.h"
#include "dialogs/path_dialogs.h"
#include "platform/kernel/rect.h"
#include "platform/user/dialog.h"
#include "platform/user/help/help.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace dialogs_test {
namespace {

std::string CurrentDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

class PathDialogTest : public DialogDriver {
protected:
    void SetUp() override {
        DialogDriver::SetUp();
        SettingsDraft = Settings;
        saved_ = CurrentDirectory();
        char pattern[] = "/tmp/sunaro-pathsXXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/kanji");
        std::ofstream(root_ + "/words.txt") << "x";
        std::ofstream(root_ + "/other.dat") << "x";
        ASSERT_EQ(chdir(root_.c_str()), 0);
    }
    void TearDown() override {
        if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << saved_;
        std::filesystem::remove_all(root_);
        DialogDriver::TearDown();
    }
    HWND List() { return GetDlgItem(Front(), kBrowseEntryList); }
    std::string Text(int id) {
        char text[256] = "";
        GetDlgItemText(Front(), id, text, sizeof text);
        return text;
    }
    // Double-clicks the list entry with this text where the list shows it
    // (a short list cannot scroll an entry to its top row).
    void DoubleClickEntry(const char* entry) {
        LRESULT at = SendMessage(List(), LB_FINDSTRING, static_cast<WPARAM>(-1), PointerToLParam(entry));
        ASSERT_GE(at, 0) << entry;
        SendMessage(List(), LB_SETTOPINDEX, static_cast<WPARAM>(at), 0);
        RECT row;
        ASSERT_EQ(SendMessage(List(), LB_GETITEMRECT, static_cast<WPARAM>(at), PointerToLParam(&row)),
                  LB_OKAY);
        DoubleClickAt(List(), row.left + 5, (row.top + row.bottom) / 2);
    }
    int RunPaths() { return Run("FontPathDiag", PATHSPROC); }

    std::string saved_;
    std::string root_;
};

TEST_F(PathDialogTest, BrowseIntoAFolderAndSelectIt) {
    Then([&] { ClickControl(kFontBrowseButton); });
    Then([&] {
        EXPECT_EQ(Text(kBrowseSelectionEdit), "*.TXT");
        EXPECT_EQ(Text(kBrowseDirectoryText), root_);
        EXPECT_GE(SendMessage(List(), LB_FINDSTRING, static_cast<WPARAM>(-1), PointerToLParam("words.txt")),
                  0);
        EXPECT_LT(SendMessage(List(), LB_FINDSTRING, static_cast<WPARAM>(-1), PointerToLParam("other.dat")),
                  0);
        DoubleClickEntry("[kanji]");
    });
    Then([&] {
        EXPECT_EQ(Text(kBrowseDirectoryText), root_ + "/kanji");
        EXPECT_EQ(Text(kBrowseSelectionEdit), "*.TXT");
        EXPECT_EQ(CurrentDirectory(), root_ + "/kanji");
        ClickControl(IDOK);
    });
    Then([&] {
        EXPECT_EQ(Text(kFontPathEdit), root_ + "/kanji");
        EXPECT_STREQ(SettingsDraft.FontPath, (root_ + "/kanji").c_str());
        EXPECT_STREQ(Settings.FontPath, "");
        ClickControl(kPathCancelButton);
    });
    RunPaths();
    EXPECT_STREQ(SettingsDraft.FontPath, (root_ + "/kanji").c_str());  // Cancel keeps the browse
    EXPECT_STREQ(Settings.FontPath, "");
    EXPECT_STREQ(browsePattern, (root_ + "/kanji").c_str());

    // The next browse starts in the folder of the last Select; Cancel there
    // changes no path, but the current directory stays where it was left.
    Then([&] { ClickControl(kProgramBrowseButton); });
    Then([&] {
        EXPECT_EQ(Text(kBrowseDirectoryText), root_ + "/kanji");
        DoubleClickEntry("[..]");
    });
    Then([&] {
        EXPECT_EQ(CurrentDirectory(), root_);
        ClickControl(IDCANCEL);
    });
    Then([&] {
        EXPECT_EQ(Text(kProgramPathEdit), "");
        ClickControl(kPathOkButton);
    });
    RunPaths();
    EXPECT_STREQ(Settings.FontPath, (root_ + "/kanji").c_str());
    EXPECT_STREQ(Settings.DictPath, "");
    EXPECT_EQ(CurrentDirectory(), root_);
}

// The dictionaries of the levels are found by browsing from the data folder:
// levels, then the level's folder, selected as the Program Path.
TEST_F(PathDialogTest, BrowseToALevelsDictionary) {
    const std::string data = SUNARO_BUILD_DATA;
    if (!std::filesystem::exists(data + "/levels/n5")) GTEST_SKIP() << "the build made no level dictionaries";
    ASSERT_EQ(chdir(data.c_str()), 0);
    Then([&] { ClickControl(kProgramBrowseButton); });
    Then([&] { DoubleClickEntry("[levels]"); });
    Then([&] {
        for (const char* level : {"[n5]", "[n4]", "[n3]", "[n2]", "[n1]"})
            EXPECT_GE(SendMessage(List(), LB_FINDSTRING, static_cast<WPARAM>(-1), PointerToLParam(level)), 0)
                << level;
        DoubleClickEntry("[n5]");
    });
    Then([&] { ClickControl(IDOK); });
    Then([&] {
        EXPECT_EQ(Text(kProgramPathEdit), data + "/levels/n5");
        ClickControl(kPathOkButton);
    });
    RunPaths();
    EXPECT_STREQ(Settings.DictPath, (data + "/levels/n5").c_str());
}

TEST_F(PathDialogTest, DoubleClickOnAFileActsAsSelect) {
    Then([&] { ClickControl(kProgramBrowseButton); });
    Then([&] { DoubleClickEntry("words.txt"); });
    Then([&] {
        EXPECT_EQ(Text(kProgramPathEdit), root_);
        EXPECT_STREQ(browseSelection, "words.txt");
        ClickControl(kPathCancelButton);
    });
    RunPaths();
    EXPECT_STREQ(SettingsDraft.DictPath, root_.c_str());
}

TEST_F(PathDialogTest, OkStoresWhatTheBoxesShowCutTo119Characters) {
    const std::string typed(150, 'p');
    Then([&] {
        SetDlgItemText(Front(), kFontPathEdit, typed.c_str());
        SetDlgItemText(Front(), kProgramPathEdit, "/home/learner/sunaro");
        ClickControl(kPathOkButton);
    });
    RunPaths();
    EXPECT_EQ(std::string(Settings.FontPath), typed.substr(0, 119));
    EXPECT_STREQ(Settings.DictPath, "/home/learner/sunaro");
}

// A path with a line break (a folder so named, browsed into) cannot be kept
// in the settings file: OK says so and the dialog stays open to mend it.
TEST_F(PathDialogTest, OkRefusesAPathWithALineBreakAndSaysSo) {
    std::snprintf(Settings.FontPath, sizeof Settings.FontPath, "/usr/share/sunaro");
    SettingsDraft = Settings;
    std::string caption;
    bool stillOpen = false;
    Then([&] {
        SetDlgItemText(Front(), kFontPathEdit, "/home/learner/a\nb");
        ClickControl(kPathOkButton);
    });
    ThenAnswerFront(&caption);
    Then([&] {
        stillOpen = GetDlgItem(Front(), kFontPathEdit) != HWND{};
        ClickControl(kPathCancelButton);
    });
    RunPaths();
    EXPECT_EQ(caption, "Sunaro") << "no message box";
    EXPECT_TRUE(stillOpen);
    EXPECT_STREQ(Settings.FontPath, "/usr/share/sunaro");
}

// Where the screen shows `top` or one of its windows at p, a click at p
// reaches it too.
bool ClickReachesWhatTheScreenShows(const display::HeadlessDisplay& screen, HWND top, POINT p) {
    const auto shown = screen.boundsOf(screen.windowAt(p.x, p.y));
    RECT r;
    GetWindowRect(top, &r);
    if (!shown || *shown != r) return true;  // the screen shows another window there
    const HWND hit = WindowFromPoint(p);
    return hit == top || IsChild(top, hit);
}

// The browser's Help opens the help window over it, and both stay usable:
// a click reaches the window the screen shows, a click on the browser brings
// it to the front with its keys, and Alt+F4 closes the help window whole.
TEST_F(PathDialogTest, BrowserAndTheHelpItOpenedBothStayUsable) {
    HWND browser{}, help{};
    Then([&] { ClickControl(kFontBrowseButton); });
    Then([&] {
        browser = Front();
        ClickControl(kBrowseHelpButton);
    });
    Then([&] {
        help = user::help::HelpWindow();
        ASSERT_TRUE(help);
        EXPECT_EQ(Front(), help);
        EXPECT_TRUE(IsWindowEnabled(browser));
        // Dragged aside as a user would: it covers the browser's right half.
        RECT b, h;
        GetWindowRect(browser, &b);
        GetWindowRect(help, &h);
        MoveWindow(help, (b.left + b.right) / 2, b.top - 20, h.right - h.left, h.bottom - h.top, TRUE);
        UpdateWindow(help);
        for (int y = b.top; y < b.bottom; y += 5)
            for (int x = b.left; x < b.right; x += 5)
                for (HWND top : {browser, help})
                    ASSERT_TRUE(ClickReachesWhatTheScreenShows(display_, top, POINT{x, y}))
                        << (top == help ? "help" : "browser") << " at " << x << "," << y;
        ClickAt(GetDlgItem(browser, kBrowseEntryList), 5, 5);  // its first entry, left of the help window
    });
    Then([&] {
        EXPECT_EQ(Front(), browser);
        EXPECT_EQ(SendMessage(GetDlgItem(browser, kBrowseEntryList), LB_GETCURSEL, 0, 0), 0);
        Key(VK_ESCAPE, 27);
    });
    Then([&] {
        EXPECT_FALSE(IsWindow(browser));
        ASSERT_TRUE(IsWindow(help));
        // The path dialog has the activation back, and stands above the help window.
        RECT p, h;
        GetWindowRect(Front(), &p);
        GetWindowRect(help, &h);
        const POINT both{std::max(p.left, h.left) + 2, std::max(p.top, h.top) + 2};
        ASSERT_TRUE(kernel::Contains(p, both) && kernel::Contains(h, both));
        EXPECT_EQ(display_.boundsOf(display_.windowAt(both.x, both.y))->left, p.left);
        EXPECT_TRUE(IsChild(Front(), WindowFromPoint(both)) || WindowFromPoint(both) == Front());
        display_.click(h.right - 20, h.top + 8);  // its caption
    });
    Then([&] {
        EXPECT_EQ(Front(), help);
        const HWND focus = GetFocus();
        display_.key(VK_F4, 0, display::kAlt);
        EXPECT_TRUE(IsChild(help, focus));
    });
    Then([&] {
        EXPECT_FALSE(user::help::HelpWindow());
        ClickControl(kPathCancelButton);
    });
    RunPaths();
}

TEST_F(PathDialogTest, LooksLikeItsTemplate) {
    std::snprintf(SettingsDraft.FontPath, sizeof SettingsDraft.FontPath, "/usr/share/sunaro");
    Then([&] {
        ExpectGolden(Shot(Front()), "dialogs_paths");
        ClickControl(kPathCancelButton);
    });
    RunPaths();
}

}  // namespace
}  // namespace dialogs_test
