/*
 * Runs a dialog modally from an owner window while a timer on that window plays the queued test
 * steps. Tick, a plain callback, finds the fixture through the file's one pointer and runs one
 * step per tick in whichever modal loop is turning, nested ones included. SetUp must have built
 * the display and the owner first, and steps are queued before Run, which empties the list once
 * the dialog has ended.
 */
#include "dialogs/dialog_driver.h"

#include <cstdio>

#include "dialogs/area_picker.h"
#include "dialogs/color_dialog.h"
#include "dialogs/path_dialogs.h"
#include "platform/kernel/profile.h"
#include "platform/user/dialog.h"
#include "platform/user/help/help.h"
#include "platform/user/user_driver.h"
#include "program_globals/program_globals.h"
#include "resources/program_resources.h"
#include "settings/settings.h"
#include "support/golden.h"
#include "support/remembered.h"

namespace dialogs_test {

namespace {

DialogDriver* running = nullptr;
constexpr UINT kStepTimer = 77;

POINT ScreenPoint(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

}  // namespace

void DialogDriver::SetUp() {
    user::ResetWindowLayer();
    support::ForgetRememberedPlaces();
    user::SetDisplay(&display_);
    resources::RegisterProgramResources();
    std::snprintf(helpPath, sizeof helpPath, "%s", SUNARO_SHARED_DATA "/help/Sunaro.hlp");
    RegisterAreaClass(HWND{}, appInstance);

    // The state a fresh start has: a new settings file, nothing picked.
    std::remove((std::string(getenv("SUNARO_WINDIR")) + "/" + kIniFileName).c_str());
    // These globals outlive a fixture, so an earlier test's values are cleared before the defaults
    // are set and the settings read.
    SettingsDraft = SettingsRecord{};
    Settings = SettingsRecord{};
    SetDefaultSettings();
    ReadSettings(kIniFileName);
    areaPicker.column = -1;
    areaPicker.row = -1;
    currentColorButton = -1;
    std::snprintf(browsePattern, sizeof browsePattern, "*.TXT");
    browseDirectory[0] = 0;

    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "TestOwner";
    RegisterClass(&wc);
    owner_ = CreateWindow("TestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND{},
                          HMENU{}, HINSTANCE{}, nullptr);
    running = this;
}

void DialogDriver::TearDown() {
    // A tick that still comes after this finds no fixture and returns.
    running = nullptr;
    user::ResetWindowLayer();
    // The display goes with this fixture: the next reset must not reach it.
    user::SetDisplay(nullptr);
}

int DialogDriver::Run(const char* templateName, DialogProcedure procedure) {
    next_ = 0;
    idleTicks_ = 0;
    SetTimer(owner_, kStepTimer, 10, Tick);
    int result = DialogBox(appInstance, templateName, owner_, procedure);
    KillTimer(owner_, kStepTimer);
    // A dialog closed by an early step leaves the later ones unplayed, and their checks would go
    // missing unnoticed without this count.
    EXPECT_EQ(next_, steps_.size()) << "the dialog ended before every step ran";
    steps_.clear();
    return result;
}

void DialogDriver::Tick(HWND, UINT, UINT, DWORD) {
    DialogDriver* d = running;
    if (!d) return;
    if (d->next_ < d->steps_.size()) {
        // The index moves on before the call, so a tick that arrives while a step is still running
        // plays the next step, not the same one again.
        d->steps_[d->next_++]();
        return;
    }
    // A failed step can leave dialogs open that the test no longer reaches:
    // end the one in front (or close the help window over it), and if that
    // does not end them all, leave every modal loop.
    const HWND front = Front();
    // With no steps left, each tick ends at most one window; from the 21st on it posts a quit
    // instead.
    if (++d->idleTicks_ > 20) {
        PostQuitMessage(0);
    } else if (front && front == user::help::HelpWindow()) {
        DestroyWindow(front);
    } else if (front && front != d->owner_) {
        EndDialog(front, -2);
    }
}

HWND DialogDriver::Front() {
    return GetActiveWindow();
}

void DialogDriver::ClickControl(int id, display::Button button) {
    HWND control = GetDlgItem(Front(), id);
    // ASSERT leaves only this function: the calling step goes on without the click.
    ASSERT_TRUE(control) << "no control " << id;
    RECT r;
    GetClientRect(control, &r);
    ClickAt(control, r.right / 2, r.bottom / 2, button);
}

void DialogDriver::ClickAt(HWND window, int x, int y, display::Button button) {
    POINT p = ScreenPoint(window, x, y);
    display_.click(p.x, p.y, button);
}

void DialogDriver::DoubleClickAt(HWND window, int x, int y) {
    POINT p = ScreenPoint(window, x, y);
    display_.doubleClick(p.x, p.y);
}

void DialogDriver::Key(unsigned virtualKey, unsigned char character) {
    display_.key(virtualKey, character);
}

gdi::Pixel DialogDriver::PixelAt(HWND window, int x, int y) {
    // Paints what is still pending, or the screenshot could show the window as it was before its
    // last change.
    UpdateWindow(window);
    POINT p = ScreenPoint(window, x, y);
    return display_.screenshot().at(p.x, p.y);
}

gdi::Surface DialogDriver::Shot(HWND window) {
    UpdateWindow(window);
    RECT r;
    GetWindowRect(window, &r);
    const gdi::Surface screen = display_.screenshot();
    gdi::Surface out(r.right - r.left, r.bottom - r.top);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) out.set(x - r.left, y - r.top, screen.at(x, y));
    return out;
}

// The pointer is used only when the step runs, so the string must live until Run returns. Titles
// are cut to 63 characters.
void DialogDriver::ThenAnswerFront(std::string* caption) {
    Then([this, caption] {
        char text[64] = "";
        GetWindowText(Front(), text, sizeof text);
        *caption = text;
        Key(VK_RETURN);
    });
}

std::string DialogDriver::HelpTopicShown() {
    HWND help = user::help::HelpWindow();
    if (!help) return "";
    HWND list = GetDlgItem(help, 1);
    LRESULT at = SendMessage(list, LB_GETCURSEL, 0, 0);
    char title[128] = "";
    // No selection gives a negative index, and the title then stays empty.
    if (at >= 0) SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(at), PointerToLParam(title));
    return title;
}

std::string DialogDriver::IniValue(const char* section, const char* key) {
    char value[160];
    // The default text tells an absent key from one with an empty value.
    GetPrivateProfileString(section, key, "(missing)", value, sizeof value, kIniFileName);
    return value;
}

void ExpectGolden(const gdi::Surface& actual, const std::string& name) {
    // EXPECT does not stop the calling step on a mismatch, so the click that closes the dialog
    // still follows.
    EXPECT_TRUE(support::MatchesGolden(actual, name));
}

}  // namespace dialogs_test
