// Every text of the program's dialog templates and of the icon's menu fits
// the control that shows it, the focus frame included, in the font the
// dialog is laid out in. The dialogs are made by the dialog manager from the
// program's templates, as the program opens them; the one text the program
// writes into a template's control (the popup-timer dialog's time to the
// next popup) is put there at its widest.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "platform/display/headless/headless_display.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog/control_text.h"
#include "platform/user/dialog/dialog_internal.h"
#include "platform/user/look/control_paint.h"
#include "platform/user/menu/menu_state.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "popup_timer/popup_timer.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

using user::detail::TextPlacement;

struct Named {
    const char* name;
    const user::DialogTemplate* dialog;
};
const Named kDialogs[] = {
    {"ConfigDlg", &resources::kConfigDlg},         {"PopupDlg", &resources::kPopupDlg},
    {"ColorDlg", &resources::kColorDlg},           {"FontPathDiag", &resources::kFontPathDiag},
    {"PathSelectDlg", &resources::kPathSelectDlg}, {"ABOUT", &resources::kAboutDlg},
    {"RecentDlg", &resources::kRecentDlg},
};

std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d)-(%d,%d)", r.left, r.top, r.right, r.bottom);
    return text;
}

// The widest time to the next popup the dialog can show: with the counters
// at 0, the whole interval and 59 seconds are left.
std::string WidestTimeToPopup() {
    const WORD savedTime = Settings.Time;
    std::string widest;
    int widestPixels = -1;
    HDC dc = CreateCompatibleDC(HDC{});
    timerMinutes = 0;
    timerSeconds = 0;
    for (const std::int16_t minutes : IntervalMinutes) {
        Settings.Time = static_cast<WORD>(minutes);
        char text[kTimeToPopupSize];
        FormatTimeToPopup(text);
        const int pixels = user::paint::TextWidth(dc, text);
        if (pixels > widestPixels) {
            widestPixels = pixels;
            widest = text;
        }
    }
    DeleteDC(dc);
    Settings.Time = savedTime;
    return widest;
}

const user::DialogTemplate* walking = nullptr;
std::vector<std::string> misfits;
int placed = 0;

BOOL WalkProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    if (walking == &resources::kPopupDlg)
        SetDlgItemText(dialog, kTimeToPopupText, WidestTimeToPopup().c_str());
    const user::detail::DialogState* state = user::detail::FindDialog(dialog);
    for (std::size_t i = 0; state && i < state->items.size() && i < walking->items.size(); ++i) {
        TextPlacement p;
        if (!user::detail::ControlTextPlacement(state->items[i].hwnd, p)) continue;
        ++placed;
        if (p.fits()) continue;
        char text[128];
        GetWindowText(state->items[i].hwnd, text, sizeof text);
        misfits.push_back("control " + std::to_string(i) + " \"" + text + "\": text " + Describe(p.box) +
                          " outside " + Describe(p.room));
    }
    EndDialog(dialog, 0);
    return TRUE;
}

class TemplateTextFit : public ::testing::Test {
protected:
    void SetUp() override {
        user::ResetWindowLayer();
        user::SetDisplay(&display);
        resources::RegisterProgramResources();
        // The display-area picker's class: only its place in the layout matters here.
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "LuAreaC";
        RegisterClass(&wc);
        wc.lpszClassName = "FitOwner";
        RegisterClass(&wc);
    }
    void TearDown() override {
        user::ResetWindowLayer();
        user::SetDisplay(nullptr);
    }
    kernel::ManualClock clock{1000};
    kernel::ScopedClock useClock{clock};
    display::HeadlessDisplay display{display::Size{640, 480}, &clock};
};

TEST_F(TemplateTextFit, EveryDialogTextFitsItsControl) {
    for (const Named& d : kDialogs) {
        SCOPED_TRACE(d.name);
        walking = d.dialog;
        misfits.clear();
        placed = 0;
        ASSERT_EQ(DialogBox(HINSTANCE{}, d.name, HWND{}, WalkProc), 0);
        EXPECT_GT(placed, 0) << "no control with text was looked at";
        for (const std::string& m : misfits) ADD_FAILURE() << m;
    }
}

TEST_F(TemplateTextFit, EveryItemOfTheIconsMenuFitsTheMenu) {
    HWND icon = CreateWindow("FitOwner", "Sunaro", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, HWND{}, HMENU{},
                             HINSTANCE{}, nullptr);
    ASSERT_TRUE(icon);
    AddSystemMenuCommands(icon);
    const user::detail::Menu* menu = user::detail::FindMenu(GetSystemMenu(icon, FALSE));
    ASSERT_NE(menu, nullptr);
    const SIZE outer = user::detail::MenuWindowSize(*menu);
    const int width = outer.cx - 2;  // less the frame
    HDC dc = CreateCompatibleDC(HDC{});
    int labels = 0;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        if (menu->items[i].flags & MF_SEPARATOR) continue;
        ++labels;
        SCOPED_TRACE(menu->items[i].text);
        const user::detail::MenuItemText t = user::detail::MenuItemTextOf(dc, *menu, i, width);
        const bool shortcut = t.shortcut.right > t.shortcut.left;
        EXPECT_GT(t.label.left, 0);
        EXPECT_LE(t.label.right, shortcut ? t.shortcut.left : width) << Describe(t.label);
        if (shortcut) {
            EXPECT_LE(t.shortcut.right, width) << Describe(t.shortcut);
        }
    }
    DeleteDC(dc);
    EXPECT_GE(labels, 6) << "Move, Close and the program's four commands";
}

}  // namespace
