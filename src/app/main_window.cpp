#include "app/main_window.h"

#include "about/about_box.h"
#include "app/data_file_report.h"
#include "dialogs/config_dialog.h"
#include "dictionary/entry_record.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/crt_random.h"
#include "platform/user/dialog.h"
#include "platform/user/lparam_pointer.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/modal_dialog.h"
#include "program_globals/program_globals.h"
#include "recent_dialog/recent_dialog.h"
#include "recent_words/recent_words.h"
#include "render/glyph_cache.h"
#include "render/glyph_message.h"
#include "resources/resource_ids.h"

namespace {

constexpr WPARAM kEscapeCharacter = 27;
constexpr WPARAM kCopyKey = 'C';  // with Ctrl
// Posted to the main window by the glyph cache's hook: show the text of
// lParam (a pointer token) in the glyph cache's message box.
constexpr UINT kGlyphMessageBox = WM_USER;

// The glyph cache tells of a glyph file it cannot read from inside the
// popup's paint, while the press that opens the popup is still being
// answered: a box shown there would hold both until it was answered, and the
// button's release would find no popup to close. The main window shows it
// when its queue reaches it, with the popup open and the button's release
// on its way.
void PostGlyphMessage(LPCSTR text, LPCSTR) {
    PostMessage(mainWindow, kGlyphMessageBox, 0, PointerToLParam(text));
}

}  // namespace

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            crt::srand(window.value ^ LOWORD(GetCurrentTime()));
            if (!SetTimer(window, kPopupTimerId, TimerPeriod, nullptr)) {
                MessageBox(window, "Too many clocks or timers!", "Sunaro", MB_ICONEXCLAMATION);
                return 0;
            }
            break;
        case WM_DESTROY:
            KillTimer(window, kPopupTimerId);
            WriteRecentWords();
            PostQuitMessage(0);
            break;
        case WM_QUERYOPEN:
            return 0;
        case WM_RBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            popupWindow = OpenPopup(window);
            SetCapture(window);
            rightButtonHeld = 1;
            break;
        case WM_RBUTTONUP:
        case WM_NCRBUTTONUP:
            if (rightButtonHeld == 1) {
                if (popupWindow) SendMessage(popupWindow, WM_CLOSE, 0, 0);
                ReleaseCapture();
                rightButtonHeld = 0;
            }
            break;
        case WM_MBUTTONUP:
        case WM_NCMBUTTONUP:
            // While the right button holds a popup the icon has the mouse, so
            // the middle click that copies the word comes here.
            if (popupOpen && IsWindow(popupWindow)) CopyEntry(window, &currentEntry);
            break;
        case WM_KEYDOWN:
            if (wParam == kCopyKey && GetKeyState(VK_CONTROL) < 0 && popupOpen && IsWindow(popupWindow))
                CopyEntry(window, &currentEntry);
            break;
        case WM_CHAR:
            // The popup hands the keyboard to the icon, so its Escape comes
            // here: it closes the open popup all the same.
            if (wParam == kEscapeCharacter && popupOpen && IsWindow(popupWindow))
                SendMessage(popupWindow, WM_CLOSE, 0, 0);
            break;
        case WM_COMMAND:
            if (wParam == kQuitCommand) DestroyWindow(window);
            break;
        case WM_SYSCOMMAND:
            switch (wParam) {
                case kAboutCommand:
                    RunModalDialog(window, "ABOUT", ABOUT);
                    break;
                case kConfigCommand:
                    RunModalDialog(window, "ConfigDlg", CONFIGPROC);
                    break;
                case kHelpCommand:
                    WinHelp(mainWindow, helpPath, HELP_INDEX, 0);
                    break;
                case kRecentCommand:
                    RunModalDialog(window, "RecentDlg", RECENTPROC);
                    break;
            }
            break;
        case WM_TIMER:
            PopupTimerTick(window);
            WriteSettledRecentWords();
            break;
        case kGlyphMessageBox:
            if (LPCSTR text = LParamToPointer<const char>(lParam))
                MessageBox(0, text, "Sunaro", MB_ICONINFORMATION);
            return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void AddSystemMenuCommands(HWND window) {
    HMENU menu = GetSystemMenu(window, TRUE);
    if (!menu) menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    ChangeMenu(menu, 0, "&Recent Words...", kRecentCommand, MF_APPEND);
    ChangeMenu(menu, 0, "&Help", kHelpCommand, MF_APPEND);
    ChangeMenu(menu, 0, "&Config...", kConfigCommand, MF_APPEND);
    ChangeMenu(menu, 0, "&About Sunaro", kAboutCommand, MF_APPEND);
}

int InitPopupSupport(HINSTANCE instance) {
    RegisterPopupClass(instance);
    SetGlyphMessageHook(PostGlyphMessage);
    LoadGlyphFont();
    ReportMissingDataFiles();
    return 1;
}
