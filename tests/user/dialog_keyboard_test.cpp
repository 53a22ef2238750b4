// The keyboard in a dialog as Windows 3.1 has it: mnemonics that several
// controls share only move the focus, Alt+F4 and Alt+Space act on the dialog
// whichever control has the focus, and a dropped list leaves the dialog
// active while its combo box's keys work it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/templates.h"
#include "user/dialog_steps.h"

namespace {

using namespace dialog_steps;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr int kCombo = 201;
constexpr int kTimer = 300, kColor = 301, kPath = 302, kHelp = 3;
constexpr int kClosed = 42;  // what the dialog ends with on WM_CLOSE
constexpr int kIds[] = {kCombo, kTimer, kColor, kPath, IDOK, IDCANCEL, kHelp};

// The configuration dialog's clashes: C for "&Color Config..." and
// "&Cancel", P for "&Popup Timer..." and "&Path Config...".
const user::DialogItemTemplate kItems[] = {
    {"STATIC", "&Reading:", -1, kChild | SS_LEFT, 6, 8, 40, 8},
    {"COMBOBOX", "", kCombo, kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 50, 6, 60, 50},
    {"BUTTON", "&Popup Timer...", kTimer, kButton, 120, 6, 64, 14},
    {"BUTTON", "&Color Config...", kColor, kButton, 120, 24, 64, 14},
    {"BUTTON", "&Path Config...", kPath, kButton, 120, 42, 64, 14},
    {"BUTTON", "&OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 70, 40, 14},
    {"BUTTON", "&Cancel", IDCANCEL, kButton, 60, 70, 40, 14},
    {"BUTTON", "&Help", kHelp, kButton, 110, 70, 40, 14},
};
const user::DialogTemplate kTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 190, 92, "Keys", "Helv", 8, kItems};
// The fixture keeps a span over this array rather than a copy, and the entry points at kTemplate,
// so both have to outlive the tests.
const kernel::Resource kResources[] = {
    {kernel::ResourceType::Dialog, "KeysDlg", &kTemplate, sizeof kTemplate}};

struct Seen {
    UINT message;
    int id;  // WM_COMMAND: the control; WM_SYSCOMMAND: the command
    int code;
};
std::vector<Seen> seen;
int controlsAliveAtClose = 0;

// Records commands without acting on them, so a pressed OK or Cancel leaves the dialog open for
// the next row. WM_SYSCOMMAND is recorded but answered FALSE, which leaves the system menu and the
// close to the default handling.
BOOL KeysProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            theDialog = dialog;
            for (const char* s : {"Kanji", "Hiragana", "Katakana", "Romaji"})
                SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, PointerToLParam(s));
            SendDlgItemMessage(dialog, kCombo, CB_SETCURSEL, 0, 0);
            return TRUE;
        case WM_COMMAND:
            seen.push_back({message, static_cast<int>(wParam), HIWORD(lParam)});
            return TRUE;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are the system's own, so they are masked off:
            // 0xF063 would be recorded as 0xF060, SC_CLOSE.
            seen.push_back({message, static_cast<int>(wParam & 0xFFF0), 0});
            return FALSE;
        case WM_CLOSE:
            // Counted before EndDialog, so that the test sees whether the controls still existed
            // when WM_CLOSE arrived.
            controlsAliveAtClose = 0;
            for (int id : kIds) controlsAliveAtClose += GetDlgItem(dialog, id) ? 1 : 0;
            EndDialog(dialog, kClosed);
            return TRUE;
        default:
            return FALSE;
    }
}

int Count(UINT message, int id, int code) {
    int n = 0;
    for (const auto& s : seen) n += s.message == message && s.id == id && s.code == code;
    return n;
}

// The ids clicked since seen was last cleared, in order and with repeats, so a comparison also
// catches a button pressed twice.
std::vector<int> Pressed() {
    std::vector<int> out;
    for (const auto& s : seen)
        if (s.message == WM_COMMAND && s.code == BN_CLICKED) out.push_back(s.id);
    return out;
}

class DialogKeyboardTest : public DialogStepsTest {
protected:
    DialogKeyboardTest() : DialogStepsTest(kResources) {}
    void SetUp() override {
        DialogStepsTest::SetUp();
        seen.clear();
        controlsAliveAtClose = 0;
    }
    int Run() { return DialogStepsTest::Run("KeysDlg", KeysProc); }
};

// Each row takes two steps: one sets the focus and types, the next checks, so that the dialog's
// loop can handle the keys in between. With P shared by Popup and Path, starting from the combo
// box, P goes to Popup, PP on to Path and PPP back to Popup, and nothing is pressed.
TEST_F(DialogKeyboardTest, SharedMnemonicsMoveTheFocusAndOnlyAUniqueOnePresses) {
    const struct Row {
        const char* keys;
        int from;  // the control with the focus first
        bool alt;  // typed with Alt; without, where the focus takes no characters
        int focus;
        std::vector<int> pressed;
    } rows[] = {
        {"P", kCombo, true, kTimer, {}},
        {"PP", kCombo, true, kPath, {}},
        {"PPP", kCombo, true, kTimer, {}},  // round again
        {"C", kCombo, true, kColor, {}},
        {"CC", kCombo, true, IDCANCEL, {}},
        {"P", IDOK, false, kTimer, {}},
        {"O", kCombo, true, IDOK, {IDOK}},
        {"H", kTimer, false, kHelp, {kHelp}},
        {"R", kTimer, true, kCombo, {}},  // a label: on to the combo box after it
    };
    for (const Row& row : rows) {
        // The steps hold references into rows and run inside Run below, so rows must live until it
        // returns.
        steps.push_back([&row](HWND d) {
            SetFocus(GetDlgItem(d, row.from));
            // Cleared after SetFocus, so that what the focus change itself sends is not counted.
            seen.clear();
            // The virtual-key code of a letter is its capital, so the keys in rows must be written
            // in capitals.
            for (const char* k = row.keys; *k; ++k)
                screen->key(static_cast<unsigned>(*k), 0, row.alt ? display::kAlt : 0);
        });
        steps.push_back([&row](HWND d) {
            SCOPED_TRACE(std::string(row.alt ? "Alt+" : "") + row.keys);
            EXPECT_EQ(GetFocus(), GetDlgItem(d, row.focus));
            EXPECT_EQ(Pressed(), row.pressed);
        });
    }
    Run();
}

// Alt+F4 ends the dialog, so each row has a run of its own. A result of kClosed, 42, shows that
// WM_CLOSE ended it; had Alt+F4 done nothing, the step added by Run would have given 99.
TEST_F(DialogKeyboardTest, AltF4AndAltSpaceActOnTheDialogWhicheverControlHasTheFocus) {
    const struct Row {
        const char* name;
        int focus;
        bool dropped;  // the combo box's list is down
    } rows[] = {
        {"a button", kTimer, false}, {"the combo box", kCombo, false}, {"a dropped list", kCombo, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        // Replaces the steps of the previous row, including the closing step that Run added to
        // them.
        steps.assign({[&row](HWND d) {
                          SetFocus(GetDlgItem(d, row.focus));
                          if (row.dropped) Key(VK_DOWN, display::kAlt);
                          Key(VK_SPACE, display::kAlt);
                      },
                      // The dialog's system menu is open, in a loop of its own.
                      [](HWND) { Key(VK_ESCAPE); },
                      [&row](HWND d) {
                          EXPECT_EQ(Count(WM_SYSCOMMAND, SC_KEYMENU, 0), 1);
                          EXPECT_EQ(GetFocus(), GetDlgItem(d, row.focus));
                          Key(VK_F4, display::kAlt);
                      }});
        EXPECT_EQ(Run(), kClosed);
        EXPECT_EQ(Count(WM_SYSCOMMAND, SC_CLOSE, 0), 1);
        EXPECT_EQ(controlsAliveAtClose, static_cast<int>(std::size(kIds)));
    }
}

// The caption's colour at its right end, where the title does not reach.
gdi::Pixel CaptionColour(HWND dialog) {
    // Pending painting has to be done first, or the screenshot could show the caption in its
    // earlier colour.
    UpdateWindow(dialog);
    RECT r;
    GetWindowRect(dialog, &r);
    const POINT client = OnScreen(dialog, 0, 0);
    // The client area's top lies just under the caption, so half a caption height above it is the
    // middle of the caption.
    return screen->screenshot().at(r.right - 8, client.y - GetSystemMetrics(SM_CYCAPTION) / 2);
}

TEST_F(DialogKeyboardTest, DroppedListLeavesTheDialogActiveAndTheComboBoxKeysWorkIt) {
    struct Stroke {
        unsigned vk;
        unsigned modifiers = 0;
    };
    const Stroke altDown{VK_DOWN, display::kAlt}, altUp{VK_UP, display::kAlt}, down{VK_DOWN}, f4{VK_F4},
        enter{VK_RETURN}, escape{VK_ESCAPE};
    // The state expected after the keys, with item 0 selected before them. Two Downs and Enter end
    // on item 2 with a single CBN_SELCHANGE: moving in the open list is not reported, picking is.
    const struct Row {
        const char* name;
        std::vector<Stroke> keys;
        bool dropped;
        int selected;
        int changes;  // CBN_SELCHANGE
    } rows[] = {
        {"Alt+Down drops the list", {altDown}, true, 0, 0},
        {"Down moves, Enter picks", {altDown, down, down, enter}, false, 2, 1},
        {"Escape closes it unchanged", {altDown, down, escape}, false, 0, 0},
        {"F4 drops it and closes it unchanged", {f4, down, f4}, false, 0, 0},
        {"Alt+Up closes it on the item shown", {f4, down, altUp}, false, 1, 1},
    };
    const gdi::Pixel active = gdi::ToPixel(GetSysColor(COLOR_ACTIVECAPTION));
    for (const Row& row : rows) {
        steps.push_back([&row](HWND d) {
            // Each row starts from item 0, whatever the row before picked.
            SendDlgItemMessage(d, kCombo, CB_SETCURSEL, 0, 0);
            SetFocus(GetDlgItem(d, kCombo));
            seen.clear();
            for (const Stroke& k : row.keys) Key(k.vk, k.modifiers);
        });
        steps.push_back([&row, active](HWND d) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(SendDlgItemMessage(d, kCombo, CB_GETDROPPEDSTATE, 0, 0) != 0, row.dropped);
            EXPECT_EQ(GetActiveWindow(), d);
            EXPECT_EQ(CaptionColour(d), active);
            EXPECT_EQ(GetFocus(), GetDlgItem(d, kCombo));
            EXPECT_EQ(SendDlgItemMessage(d, kCombo, CB_GETCURSEL, 0, 0), row.selected);
            EXPECT_EQ(Count(WM_COMMAND, kCombo, CBN_SELCHANGE), row.changes);
            // The first row leaves its list down; it is closed here so that the next row's keys
            // start from a closed list.
            SendDlgItemMessage(d, kCombo, CB_SHOWDROPDOWN, FALSE, 0);
        });
    }
    // A pick with the mouse: the dialog keeps the keyboard, Tab goes on.
    steps.push_back([](HWND d) { Click(d, kCombo); });
    steps.push_back([active](HWND d) {
        EXPECT_EQ(CaptionColour(d), active);
        EXPECT_TRUE(ClickDroppedItem(3, 4));
    });
    steps.push_back([](HWND) { Key(VK_TAB); });
    // Item 3 is "Romaji". Tab goes from the combo box to the Popup button because that is the next
    // tab stop in kItems.
    steps.push_back([active](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, kCombo, CB_GETCURSEL, 0, 0), 3);
        EXPECT_EQ(GetFocus(), GetDlgItem(d, kTimer));
        EXPECT_EQ(GetActiveWindow(), d);
        EXPECT_EQ(CaptionColour(d), active);
    });
    Run();
}

}  // namespace
