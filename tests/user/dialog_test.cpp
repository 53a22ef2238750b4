// A test dialog with every control kind, run modally by DialogBox on the
// headless screen and driven step by step from a timer while its nested loop
// runs. Steps click, drag and type at screen coordinates, so input goes
// through hit-testing, capture, focus and the dialog manager's keys as a
// user's would; the dialog procedure records the notifications the program
// relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/user/templates.h"
#include "platform/user/user_driver.h"
#include "support/golden.h"
#include "user/dialog_steps.h"

namespace {

using namespace dialog_steps;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order is the tab order: edit box, list, combo box, radio group, owner-drawn button, OK,
// Cancel. WS_GROUP on 111 opens the radio group and on 120 closes it, so the arrow keys stay
// between 111 and 112. Control 122 lacks WS_VISIBLE and 123 has WS_DISABLED for the test that
// checks both.
const user::DialogItemTemplate kItems[] = {
    {"STATIC", "&Name:", -1, kChild | SS_LEFT, 6, 8, 30, 8},
    {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP, 40, 6, 60, 12},
    {"LISTBOX", "", 102, kChild | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY | WS_TABSTOP, 6, 24, 60, 40},
    {"COMBOBOX", "", 103, kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 76, 24, 60, 50},
    {"BUTTON", "Choice", 110, kChild | BS_GROUPBOX, 76, 42, 60, 34},
    {"BUTTON", "&First", 111, kChild | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 80, 52, 50, 10},
    {"BUTTON", "S&econd", 112, kChild | BS_RADIOBUTTON, 80, 62, 50, 10},
    {"BUTTON", "", 120, kChild | BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, 6, 68, 24, 11},
    {"STATIC", "", 121, kChild | SS_BLACKFRAME, 36, 68, 30, 11},
    {"STATIC", "secret", 122, WS_CHILD | SS_LEFT, 6, 82, 30, 8},
    {"BUTTON", "&Never", 123, kChild | WS_DISABLED | BS_PUSHBUTTON, 6, 90, 30, 14},
    {"BUTTON", "&OK", 1, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 76, 90, 30, 14},
    {"BUTTON", "&Cancel", 2, kChild | BS_PUSHBUTTON | WS_TABSTOP, 110, 90, 30, 14},
};
const user::DialogTemplate kTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 146, 110, "Every Control", "Helv", 8, kItems};
// The same controls in the system font.
const user::DialogTemplate kSystemFontTemplate = {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                  20,
                                                  20,
                                                  146,
                                                  110,
                                                  "Every Control",
                                                  nullptr,
                                                  0,
                                                  kItems};
const kernel::Resource kResources[] = {
    {kernel::ResourceType::Dialog, "TestDlg", &kTemplate, sizeof kTemplate},
    {kernel::ResourceType::Dialog, "SystemFontDlg", &kSystemFontTemplate, sizeof kSystemFontTemplate}};

struct Event {
    UINT message;
    // The control; for WM_LBUTTONDOWN, the x coordinate.
    int id;
    int code;   // WM_COMMAND: the notification; WM_DRAWITEM: the action
    int extra;  // WM_DRAWITEM: the state; WM_LBUTTONDOWN: y
};

std::vector<Event> events;

// OK and Cancel are only recorded, so the dialog stays open until a step calls EndDialog, and one
// run can go through many presses.
BOOL TestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            theDialog = dialog;
            // LBS_SORT reorders these: Apple becomes item 0, banana 1 and pear 2, whatever the
            // order of adding.
            SendDlgItemMessage(dialog, 102, LB_ADDSTRING, 0, PointerToLParam("pear"));
            SendDlgItemMessage(dialog, 102, LB_ADDSTRING, 0, PointerToLParam("Apple"));
            SendDlgItemMessage(dialog, 102, LB_ADDSTRING, 0, PointerToLParam("banana"));
            for (const char* s : {"Kanji", "Hiragana", "Katakana", "Romaji"})
                SendDlgItemMessage(dialog, 103, CB_ADDSTRING, 0, PointerToLParam(s));
            SendDlgItemMessage(dialog, 103, CB_SETCURSEL, 0, 0);
            CheckRadioButton(dialog, 111, 112, 111);
            return TRUE;
        case WM_COMMAND:
            events.push_back({message, static_cast<int>(wParam), HIWORD(lParam), 0});
            return TRUE;
        case WM_DRAWITEM: {
            const auto* d = LParamToPointer<const DRAWITEMSTRUCT>(lParam);
            // Filled first, then framed: the other way round the fill would cover the frame.
            FillRect(d->hDC, &d->rcItem, HBRUSH(GetStockObject(GRAY_BRUSH)));
            FrameRect(d->hDC, &d->rcItem, HBRUSH(GetStockObject(BLACK_BRUSH)));
            events.push_back({message, static_cast<int>(d->CtlID), static_cast<int>(d->itemAction),
                              static_cast<int>(d->itemState)});
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            // The coordinates are signed 16-bit values; without the cast 0xFFFB would read as
            // 65531 instead of -5.
            events.push_back({message, static_cast<std::int16_t>(LOWORD(lParam)), 0,
                              static_cast<std::int16_t>(HIWORD(lParam))});
            return FALSE;
        default:
            return FALSE;
    }
}

// Looks at everything since events was last cleared, so it tells that a notification came, not
// when or how often; Count gives the number.
bool Saw(UINT message, int id, int code) {
    for (const Event& e : events)
        if (e.message == message && e.id == id && e.code == code) return true;
    return false;
}
int Count(int id, int code) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
        return e.message == WM_COMMAND && e.id == id && e.code == code;
    }));
}

class DialogTest : public DialogStepsTest {
protected:
    DialogTest() : DialogStepsTest(kResources) {}
    void SetUp() override {
        DialogStepsTest::SetUp();
        events.clear();
    }
    // The resource is registered as "TestDlg"; the lower-case name here needs a lookup that
    // ignores case.
    int Run() { return DialogStepsTest::Run("testdlg", TestProc); }
};

TEST_F(DialogTest, ModalRunDisablesTheOwnerAndLeavesNothingBehind) {
    // Taken after SetUp and before the dialog exists, so the owner is in the baseline and the
    // checks at the end find what the dialog leaves behind.
    const std::size_t windows = user::LiveWindowCount();
    const int objects = gdi::LiveObjectCount();
    const int dcs = gdi::LiveDCCount();
    bool ownerDisabled = false;
    steps.push_back([&](HWND d) {
        ownerDisabled = !IsWindowEnabled(owner);
        EXPECT_EQ(GetActiveWindow(), d);
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 101));  // the first tab stop
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 122)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 123)));
        EXPECT_EQ(IsDlgButtonChecked(d, 111), 1u);
        EXPECT_EQ(SendDlgItemMessage(d, 102, LB_GETCOUNT, 0, 0), 3);
        char text[16];
        SendDlgItemMessage(d, 102, LB_GETTEXT, 0, PointerToLParam(text));
        EXPECT_STREQ(text, "Apple");  // sorted ignoring case
        // The owner takes no input while the dialog runs.
        ClickAt(owner, 5, 5);
    });
    steps.push_back([&](HWND d) {
        // The click on the owner was made a step earlier; the dialog must still be the active
        // window.
        EXPECT_EQ(GetActiveWindow(), d);
        EndDialog(d, 7);
    });
    EXPECT_EQ(Run(), 7);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(user::LiveWindowCount(), windows);  // the dialog and its controls are gone
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(gdi::LiveDCCount(), dcs);
}

TEST_F(DialogTest, EndedDialogGivesTheActivationBackToItsOwner) {
    // Another window that could take the activation, as the help window can.
    HWND other = CreateWindow("Owner", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 0, 200, 100, HWND{},
                              HMENU{}, HINSTANCE{}, nullptr);
    steps.push_back([](HWND d) { EndDialog(d, 2); });
    // Creating the other window may have activated it, so the owner is made active before the
    // dialog opens.
    SetActiveWindow(owner);
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_TRUE(IsWindow(other));
}

TEST_F(DialogTest, UnknownTemplateFails) {
    // Called directly, not through Run: no dialog opens, so there are no steps to play. The owner
    // must not be left disabled by the failed call.
    EXPECT_EQ(DialogBox(HINSTANCE{}, "NoSuchDlg", owner, TestProc), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A horizontal dialog unit is a quarter of the dialog font's average width
// (over the 52 letters), a vertical one an eighth of its height: 6 x 13 for
// the 8-point "Helv", 8 x 16 for the system font.
TEST_F(DialogTest, DialogUnitsComeFromTheDialogsOwnFont) {
    const struct {
        const char* name;
        int baseX, baseY;
    } cases[] = {{"TestDlg", 6, 13}, {"SystemFontDlg", 8, 16}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RECT units{};
        RECT client{};
        steps.assign({[&](HWND d) {
            // Four horizontal units and eight vertical ones make exactly one base unit each, so
            // the mapped corner is the base itself, 6 x 13 or 8 x 16.
            units = RECT{0, 0, 4, 8};
            MapDialogRect(d, &units);
            GetClientRect(d, &client);
            EndDialog(d, 0);
        }});
        EXPECT_EQ(DialogStepsTest::Run(k.name, TestProc), 0);
        EXPECT_EQ(units.right, k.baseX);
        EXPECT_EQ(units.bottom, k.baseY);
        // The template's 146 x 110 units give 219 x 178 pixels with the 6 x 13 base (1430 / 8 =
        // 178.75, cut to 178) and 292 x 220 with 8 x 16.
        EXPECT_EQ(client.right, 146 * k.baseX / 4);
        EXPECT_EQ(client.bottom, 110 * k.baseY / 8);
    }
}

// Keys typed in one step are checked in the next, after the dialog's loop has handled them. The
// focus starts on the edit box, 101; Tab and Shift+Tab go to the list and back, then three Tabs
// pass 102 and 103 and land on 111.
TEST_F(DialogTest, KeyboardTabsGroupsEnterEscapeAndMnemonics) {
    steps.push_back([](HWND) { Key(VK_TAB); });
    steps.push_back([](HWND d) {
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 102));
        Key(VK_TAB, display::kShift);
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 101));
        // Tab from the edit box: list, combo, then the radio group's checked button.
        Key(VK_TAB);
        Key(VK_TAB);
        Key(VK_TAB);
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 111));
        Key(VK_DOWN);  // within the radio group
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 112));
        EXPECT_TRUE(Saw(WM_COMMAND, 112, BN_CLICKED));
        Key(VK_RETURN);  // not a push button: the default one
    });
    steps.push_back([](HWND) {
        EXPECT_TRUE(Saw(WM_COMMAND, IDOK, BN_CLICKED));
        Key(VK_ESCAPE);
    });
    steps.push_back([](HWND) {
        EXPECT_TRUE(Saw(WM_COMMAND, IDCANCEL, BN_CLICKED));
        // Without this the earlier Cancel from Escape would be counted at the end as well, where
        // the one click must come from WM_CLOSE.
        events.clear();
        Key('E', display::kAlt);  // "S&econd"
        Key('N', display::kAlt);  // "&Name:" moves on to the edit box
        Key('V', display::kAlt);  // no such mnemonic
        Key('R', display::kAlt);  // "&Never" is disabled
    });
    steps.push_back([](HWND d) {
        EXPECT_TRUE(Saw(WM_COMMAND, 112, BN_CLICKED));
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 101));
        // N is also the letter of the disabled "&Never", which must not be pressed by it.
        EXPECT_FALSE(Saw(WM_COMMAND, 123, BN_CLICKED));
        // TestProc leaves WM_CLOSE alone, so the default handling turns it into a click on Cancel.
        PostMessage(d, WM_CLOSE, 0, 0);  // the system menu's Close
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(Count(IDCANCEL, BN_CLICKED), 1);
        EndDialog(d, 1);
    });
    EXPECT_EQ(Run(), 1);
}

TEST_F(DialogTest, MouseOnButtonsListComboOwnerDrawAndFrames) {
    steps.push_back([](HWND d) {
        Click(d, 2);
        // Pressed, dragged off and released outside: no click.
        const POINT ok = CentreOf(GetDlgItem(d, 1));
        screen->press(ok.x, ok.y);
        screen->move(ok.x + 200, ok.y + 100);
        screen->release(ok.x + 200, ok.y + 100);
    });
    steps.push_back([](HWND d) {
        EXPECT_TRUE(Saw(WM_COMMAND, 2, BN_CLICKED));
        EXPECT_FALSE(Saw(WM_COMMAND, 1, BN_CLICKED));
        HWND list = GetDlgItem(d, 102);
        RECT row;
        // The rectangle is in the list's client coordinates, hence OnScreen below; ASSERT, because
        // without a rectangle the click position would mean nothing.
        ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 1, PointerToLParam(&row)), LB_OKAY);
        const POINT p = OnScreen(list, row.left + 5, (row.top + row.bottom) / 2);
        screen->doubleClick(p.x, p.y);
    });
    steps.push_back([](HWND d) {
        // The first press of the double click selects item 1 and the second reports the double
        // click, so each notification comes once.
        EXPECT_EQ(Count(102, LBN_SELCHANGE), 1);
        EXPECT_EQ(Count(102, LBN_DBLCLK), 1);
        EXPECT_EQ(SendDlgItemMessage(d, 102, LB_GETCURSEL, 0, 0), 1);
        Click(d, 103);  // opens the list
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, 103, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        EXPECT_TRUE(ClickDroppedItem(2, 4));  // the third item
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, 103, CB_GETDROPPEDSTATE, 0, 0), FALSE);
        EXPECT_EQ(SendDlgItemMessage(d, 103, CB_GETCURSEL, 0, 0), 2);
        EXPECT_TRUE(Saw(WM_COMMAND, 103, CBN_SELCHANGE));
        // From here on the events are those of the owner-drawn button and the frame.
        events.clear();
        const POINT p = CentreOf(GetDlgItem(d, 120));
        screen->press(p.x, p.y);
    });
    steps.push_back([](HWND d) {
        // The last ODA_SELECT decides, since each one overwrites the result: the button must be
        // drawn both selected and focused while it is held down.
        bool pressedSeen = false;
        for (const Event& e : events)
            if (e.message == WM_DRAWITEM && e.id == 120 && e.code == static_cast<int>(ODA_SELECT))
                pressedSeen = (e.extra & ODS_SELECTED) && (e.extra & ODS_FOCUS);
        EXPECT_TRUE(pressedSeen);
        EXPECT_FALSE(Saw(WM_COMMAND, 120, BN_CLICKED));
        const POINT p = CentreOf(GetDlgItem(d, 120));
        screen->release(p.x, p.y);
        // A click on the black frame reaches the dialog in its client coordinates.
        ClickAt(GetDlgItem(d, 121), 3, 4);
    });
    steps.push_back([](HWND d) {
        EXPECT_TRUE(Saw(WM_COMMAND, 120, BN_CLICKED));
        // The frame stands at 36, 68 in dialog units. With the 6 x 13 base its left edge is 36 * 6
        // / 4 = 54, so the click 3 pixels in must arrive as x = 57.
        RECT r{36, 68, 0, 0};
        MapDialogRect(d, &r);
        bool frameClick = false;
        for (const Event& e : events)
            if (e.message == WM_LBUTTONDOWN) frameClick = e.id == r.left + 3 && e.extra == r.top + 4;
        EXPECT_TRUE(frameClick);
        EndDialog(d, 0);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(DialogTest, EditTypingLimitsAndChanges) {
    steps.push_back([](HWND) {
        Type("hello");
        Key(VK_HOME);
        Key(VK_DELETE);
        Key(VK_BACK);  // nothing before the caret
    });
    steps.push_back([](HWND d) {
        char text[32];
        EXPECT_EQ(GetDlgItemText(d, 101, text, sizeof text), 4);
        EXPECT_STREQ(text, "ello");
        EXPECT_EQ(SendDlgItemMessage(d, 101, WM_GETTEXTLENGTH, 0, 0), 4);
        EXPECT_EQ(GetDlgItemText(d, 101, text, 3), 2);  // cut to the buffer
        EXPECT_STREQ(text, "el");
        // Five letters and the Delete make six; Backspace at the start changes nothing and sends
        // nothing.
        EXPECT_EQ(Count(101, EN_CHANGE), 6);
        // The text has 4 characters, so with a limit of 5 only the x of "xyz" goes in.
        SendDlgItemMessage(d, 101, EM_LIMITTEXT, 5, 0);
        Key(VK_END);
        Type("xyz");
    });
    steps.push_back([](HWND d) {
        char text[32];
        GetDlgItemText(d, 101, text, sizeof text);
        EXPECT_STREQ(text, "ellox");
        // Without ES_AUTOHSCROLL typing stops at the box's width.
        SendDlgItemMessage(d, 101, EM_LIMITTEXT, 0, 0);
        Type(std::string(80, 'W'));
    });
    steps.push_back([](HWND d) {
        const LRESULT n = SendDlgItemMessage(d, 101, WM_GETTEXTLENGTH, 0, 0);
        // More than 5 shows that the old limit is gone, fewer than 40 of the 80 typed that the
        // box's width stopped the rest.
        EXPECT_GT(n, 5);
        EXPECT_LT(n, 40);
        SetDlgItemText(d, 101, "set");
        EXPECT_TRUE(Saw(WM_COMMAND, 101, EN_CHANGE));
        SetDlgItemInt(d, 101, static_cast<UINT>(-12), TRUE);
        BOOL ok = FALSE;
        // The value comes back as a UINT; its low 16 bits read as signed give -12.
        EXPECT_EQ(static_cast<std::int16_t>(GetDlgItemInt(d, 101, &ok, TRUE)), -12);
        EXPECT_TRUE(ok);
        // Read as unsigned the text "-12" is no number, so ok, still TRUE from the call before,
        // must be set to FALSE.
        GetDlgItemInt(d, 101, &ok, FALSE);
        EXPECT_FALSE(ok);
        EndDialog(d, 0);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(DialogTest, LooksLikeWindows31) {
    steps.push_back([](HWND) { Type("Sunaro"); });
    steps.push_back([](HWND d) {
        // The typed text may still be waiting to be painted.
        UpdateWindow(d);
        RECT r;
        GetWindowRect(d, &r);
        const gdi::Surface whole = screen->screenshot();
        // Cut to the window's own rectangle, caption included, so that the golden image does not
        // depend on the owner or the rest of the screen.
        gdi::Surface shot(r.right - r.left, r.bottom - r.top);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) shot.set(x - r.left, y - r.top, whole.at(x, y));
        EXPECT_GOLDEN(shot, "user_every_control");
        EndDialog(d, 0);
    });
    Run();
}

}  // namespace
