// The dialog templates agree with the procedures that run them: the dialog
// manager finds each by name in any case, every control a procedure
// addresses is in its template once and of the class the procedure's
// messages are meant for, no two addressed controls share an id, and the
// ranges the procedures check as radio groups hold only radio buttons.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/kernel/resource.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Compares the compiled-in dialog templates with a table, built on first use, that pairs each
// dialog's name and template with the ids and window classes its procedure relies on. Most tests
// walk that table and read the templates straight through its pointers, so they need no set-up and
// can run in any order. Only the lookup by name goes through the resource registry, and it
// registers the resources first. The radio-group and menu tests name their resources directly. A
// control that a procedure starts to use is checked for presence and class only once it is added
// to the table.
struct Addressed {
    int id;
    const char* className;
};

struct Dialog {
    const char* name;
    // Also the identity the lookup by name must return: that test compares this address, not the
    // contents.
    const user::DialogTemplate* dialog;
    // What the dialog's procedure sends to, reads from or is told about.
    std::vector<Addressed> addressed;
};

// Relies on the interval buttons having consecutive ids, both ends included; the radio-range test
// checks that the template fills the range without gaps.
std::vector<Addressed> IntervalButtons() {
    std::vector<Addressed> buttons;
    for (int id = kFirstIntervalButton; id <= kLastIntervalButton; ++id) buttons.push_back({id, "BUTTON"});
    return buttons;
}

// Lets a computed list and a literal one form a single table entry; `a` is taken by value, so the
// caller's list stays as it was.
std::vector<Addressed> Joined(std::vector<Addressed> a, const std::vector<Addressed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Dialog>& Dialogs() {
    static const std::vector<Dialog> dialogs = {
        {"ConfigDlg",
         &resources::kConfigDlg,
         {{kOkButton, "BUTTON"},
          {kCancelButton, "BUTTON"},
          {kConfigHelpButton, "BUTTON"},
          {kConfigTimerButton, "BUTTON"},
          {kConfigColorButton, "BUTTON"},
          {kConfigPathButton, "BUTTON"},
          {kConfigAreaPicker, "LuAreaC"},
          {kConfigReadingForm, "COMBOBOX"}}},
        {"PopupDlg", &resources::kPopupDlg,
         Joined(IntervalButtons(), {{kOkButton, "BUTTON"},
                                    {kCancelButton, "BUTTON"},
                                    {kTimerHelpButton, "BUTTON"},
                                    {kTimeToPopupText, "STATIC"}})},
        {"ColorDlg",
         &resources::kColorDlg,
         {{kOkButton, "BUTTON"},
          {kCancelButton, "BUTTON"},
          {kColorHelpButton, "BUTTON"},
          {kEntryColorButton, "BUTTON"},
          {kReadingColorButton, "BUTTON"},
          {kGlossColorButton, "BUTTON"},
          {kBackgroundColorButton, "BUTTON"},
          {kNonJoyoColorButton, "BUTTON"},
          {kSwatchArea, "STATIC"}}},
        {"FontPathDiag",
         &resources::kFontPathDiag,
         {{kPathOkButton, "BUTTON"},
          {kPathCancelButton, "BUTTON"},
          {kPathHelpButton, "BUTTON"},
          {kFontPathEdit, "EDIT"},
          {kProgramPathEdit, "EDIT"},
          {kFontBrowseButton, "BUTTON"},
          {kProgramBrowseButton, "BUTTON"},
          {kPxFileTypeButton, "BUTTON"},
          {kSunaroFileTypeButton, "BUTTON"}}},
        {"PathSelectDlg",
         &resources::kPathSelectDlg,
         {{IDOK, "BUTTON"},
          {IDCANCEL, "BUTTON"},
          {kBrowseHelpButton, "BUTTON"},
          {kBrowseSelectionEdit, "EDIT"},
          {kBrowseDirectoryText, "STATIC"},
          {kBrowseEntryList, "LISTBOX"}}},
        {"ABOUT", &resources::kAboutDlg, {{IDOK, "BUTTON"}}},
        {"RecentDlg",
         &resources::kRecentDlg,
         {{kRecentList, "LISTBOX"},
          {kRecentShowButton, "BUTTON"},
          {kRecentCopyButton, "BUTTON"},
          {IDCANCEL, "BUTTON"}}},
    };
    return dialogs;
}

// Labels and group boxes are never addressed, so they may share an id.
bool Addressable(const user::DialogItemTemplate& item) {
    // The button type is a number in the low style bits, not a set of flags: BS_GROUPBOX is 7 and
    // BS_RADIOBUTTON 4, so the whole masked field must be compared. The class is tested first
    // because other classes use the same bits differently; 7 on a STATIC is a frame.
    const bool groupBox =
        std::string(item.className) == "BUTTON" && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
    return item.id != kNoId && !groupBox;
}

std::string Lower(std::string s) {
    // Shifts ASCII capitals only, whatever the locale: 'A' (65) becomes 'a' (97), so "ABOUT" is
    // looked up as "about" too.
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return s;
}

TEST(DialogTemplates, FoundByNameInAnyCase) {
    resources::RegisterProgramResources();
    for (const Dialog& d : Dialogs()) {
        for (const std::string& name : {std::string(d.name), Lower(d.name)}) {
            const kernel::Resource* r =
                kernel::FindProgramResource(kernel::ResourceType::Dialog, name.c_str());
            // Stops the test on a failed lookup, since the next line dereferences the result.
            ASSERT_NE(r, nullptr) << name;
            EXPECT_EQ(r->data, d.dialog) << name;
        }
    }
}

TEST(DialogTemplates, EveryAddressedControlIsThereOnceWithItsClass) {
    for (const Dialog& d : Dialogs()) {
        for (const Addressed& a : d.addressed) {
            int found = 0;
            for (const user::DialogItemTemplate& item : d.dialog->items) {
                if (item.id != a.id) continue;
                // Counted before the class is compared, so a second control with the id shows up
                // as 2 even if its class is wrong. Group boxes count here as well: one may share
                // an id with another unaddressed item, but not with a control in the table.
                ++found;
                // The comparison is case-sensitive, so a template must spell the class exactly as
                // the table does.
                EXPECT_STREQ(item.className, a.className) << d.name << " control " << a.id;
            }
            EXPECT_EQ(found, 1) << d.name << " control " << a.id;
        }
    }
}

TEST(DialogTemplates, NoTwoAddressableControlsShareAnId) {
    for (const Dialog& d : Dialogs()) {
        std::map<int, int> uses;
        // Covers the template's own items rather than the table's list, so a clash between
        // controls missing from the table is found too.
        for (const user::DialogItemTemplate& item : d.dialog->items)
            if (Addressable(item)) ++uses[item.id];
        for (const auto& [id, count] : uses) EXPECT_EQ(count, 1) << d.name << " id " << id;
    }
}

// CheckRadioButton clears every button from the first id to the last.
TEST(DialogTemplates, RadioRangesHoldOnlyRadioButtons) {
    struct Range {
        const user::DialogTemplate* dialog;
        int first;
        int last;
    };
    const Range ranges[] = {
        {&resources::kPopupDlg, kFirstIntervalButton, kLastIntervalButton},
        {&resources::kFontPathDiag, kPxFileTypeButton, kSunaroFileTypeButton},
    };
    for (const Range& r : ranges) {
        int radios = 0;
        for (const user::DialogItemTemplate& item : r.dialog->items) {
            if (item.id < r.first || item.id > r.last) continue;
            // An exact match: BS_AUTORADIOBUTTON (9) would fail as well.
            EXPECT_EQ(item.style & BS_TYPEMASK, BS_RADIOBUTTON) << "id " << item.id;
            ++radios;
        }
        // Catches gaps in the range: ids 10 to 13, say, need 4 radio buttons. A duplicate could
        // make up for a gap here, but the shared-id test reports it.
        EXPECT_EQ(radios, r.last - r.first + 1) << "ids " << r.first << " to " << r.last;
    }
}

TEST(DialogTemplates, TheClassMenuCarriesQuit) {
    // Must hold before items[0] is read, hence an ASSERT.
    ASSERT_EQ(resources::kSunaroMenu.items.size(), 1u);
    EXPECT_STREQ(resources::kSunaroMenu.items[0].text, "&Quit");
    EXPECT_EQ(resources::kSunaroMenu.items[0].id, kQuitCommand);
}

// A control without WS_VISIBLE never shows; only the browser's carrier of
// the selection text and its label are meant to be hidden.
TEST(DialogTemplates, EveryControlIsAVisibleChildButTheBrowsersHiddenPair) {
    for (const Dialog& d : Dialogs()) {
        for (std::size_t i = 0; i < d.dialog->items.size(); ++i) {
            const user::DialogItemTemplate& item = d.dialog->items[i];
            // The pair is known by position, so an item inserted ahead of it in the template
            // shifts it and fails the check below.
            const bool hidden = d.dialog == &resources::kPathSelectDlg && i < 2;
            EXPECT_TRUE(item.style & WS_CHILD) << d.name << " item " << i;
            // Works both ways: the hidden pair must lack WS_VISIBLE just as the others must have
            // it.
            EXPECT_EQ((item.style & WS_VISIBLE) != 0, !hidden) << d.name << " item " << i;
        }
    }
}

}  // namespace
