// The mouse wheel, as later Windows has it: what is under the pointer
// scrolls three lines a notch (a list box, a dropped combo list while it
// holds the mouse), and a control that does not scroll hands the turn to
// its dialog.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/templates.h"
#include "user/dialog_steps.h"

namespace {

using namespace dialog_steps;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kList = 101, kCombo = 102, kLabel = 103;

const user::DialogItemTemplate kItems[] = {
    {"LISTBOX", "", kList, kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 6, 6, 80, 44},
    {"COMBOBOX", "", kCombo, kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 100, 6, 60, 40},
    {"STATIC", "Nothing to scroll", kLabel, kChild | SS_LEFT, 100, 60, 60, 8},
};
const user::DialogTemplate kTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 180, 90, "Wheel", "Helv", 8, kItems};
const kernel::Resource kResources[] = {
    {kernel::ResourceType::Dialog, "WheelDlg", &kTemplate, sizeof kTemplate}};

int dialogTurn = 0;  // the last WM_MOUSEWHEEL the dialog was handed

BOOL WheelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            theDialog = dialog;
            for (int i = 0; i < 30; ++i) {
                const std::string item = "Item " + std::to_string(i);
                SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, PointerToLParam(item.c_str()));
                if (i < 12)
                    SendDlgItemMessage(dialog, kCombo, CB_ADDSTRING, 0, PointerToLParam(item.c_str()));
            }
            return TRUE;
        case WM_MOUSEWHEEL:
            dialogTurn = static_cast<std::int16_t>(wParam);
            return TRUE;
        default:
            return FALSE;
    }
}

class WheelTest : public DialogStepsTest {
protected:
    WheelTest() : DialogStepsTest(kResources) {}
    static void Turn(HWND control, int notches) {
        const POINT at = CentreOf(control);
        screen->wheel(at.x, at.y, notches);
    }
};

// The last top line a list box of 30 items can have.
int MaxTop(HWND list) {
    RECT item, client;
    SendMessage(list, LB_GETITEMRECT, 0, PointerToLParam(&item));
    GetClientRect(list, &client);
    return 30 - client.bottom / (item.bottom - item.top);
}

TEST_F(WheelTest, ListsScrollThreeLinesANotchAndTheRestGoesToTheDialog) {
    const struct Row {
        int notches;
        int top;  // the list's first line after the turn; -1: its last top line
    } rows[] = {{-1, 3}, {-2, 9}, {1, 6}, {-20, -1}, {20, 0}};
    for (const Row& row : rows) {
        steps.push_back([row](HWND d) { Turn(GetDlgItem(d, kList), row.notches); });
        steps.push_back([row](HWND d) {
            HWND list = GetDlgItem(d, kList);
            EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), row.top < 0 ? MaxTop(list) : row.top)
                << row.notches << " notches";
        });
    }
    // A dropped list holds the mouse and takes the turn wherever the pointer
    // is; its first line is then item 3.
    steps.push_back([](HWND d) { Click(d, kCombo); });
    steps.push_back([](HWND d) { Turn(GetDlgItem(d, kLabel), -1); });
    steps.push_back([](HWND d) {
        EXPECT_NE(SendDlgItemMessage(d, kCombo, CB_GETDROPPEDSTATE, 0, 0), 0);
        EXPECT_EQ(dialogTurn, 0) << "the dialog had the dropped list's turn";
        HWND drop = GetCapture();
        ASSERT_TRUE(drop);
        ClickAt(drop, 5, 3);  // on its first line
    });
    steps.push_back([](HWND d) {
        EXPECT_EQ(SendDlgItemMessage(d, kCombo, CB_GETCURSEL, 0, 0), 3);
        // The label scrolls nothing: its dialog is handed the turn.
        Turn(GetDlgItem(d, kLabel), -2);
    });
    steps.push_back([](HWND) { EXPECT_EQ(dialogTurn, -2 * WHEEL_DELTA); });
    EXPECT_EQ(Run("WheelDlg", WheelProc), 99);
}

}  // namespace
