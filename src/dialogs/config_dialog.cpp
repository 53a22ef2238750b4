// The configuration dialog. Opening it starts a fresh draft of the settings;
// the sub-dialogs edit that draft, and OK here copies it over the live
// settings and writes the whole INI file.
#include "dialogs/config_dialog.h"

#include "dialogs/area_picker.h"
#include "dialogs/color_dialog.h"
#include "dialogs/path_dialogs.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/formatted_message.h"
#include "program_globals/modal_dialog.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

void ShowStoredArea(HWND dialog) {
    PostMessage(GetDlgItem(dialog, kConfigAreaPicker), WM_COMMAND, kAreaSetCommand,
                MAKELPARAM(static_cast<WORD>(Settings.Area), 0));
}

void CommitConfiguration(HWND dialog) {
    LRESULT area = SendDlgItemMessage(dialog, kConfigAreaPicker, WM_COMMAND, kAreaGetCommand, 0);
    SettingsDraft.Area = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(area)));
    Settings = SettingsDraft;
    LRESULT form = SendDlgItemMessage(dialog, kConfigReadingForm, CB_GETCURSEL, 0, 0);
    // A list with nothing selected keeps the reading form the draft had.
    if (form >= 0 && form < kReadingFormCount) Settings.CharSet = static_cast<WORD>(form);
    if (!WriteSettings(kIniFileName)) {
        // The settings stay live for this run; the user learns they will not come back.
        ShowWarning(dialog, "The settings were not saved: %s.", SettingsWriteProblem());
    }
}

}  // namespace

BOOL CONFIGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SettingsDraft = Settings;
            ShowStoredArea(dialog);
            for (int i = 0; i < kReadingFormCount; ++i) {
                SendDlgItemMessage(dialog, kConfigReadingForm, CB_ADDSTRING, 0,
                                   PointerToLParam(ReadingFormNames[i]));
            }
            SendDlgItemMessage(dialog, kConfigReadingForm, CB_SETCURSEL, Settings.CharSet, 0);
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(dialog, &ps);
            EndPaint(dialog, &ps);
            // A cell clicked but not confirmed gives way to the stored area.
            ShowStoredArea(dialog);
            return FALSE;
        }
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case kOkButton:
                    CommitConfiguration(dialog);
                    EndDialog(dialog, 0);
                    return TRUE;
                case kCancelButton:
                    EndDialog(dialog, 0);
                    return TRUE;
                case kConfigHelpButton:
                    WinHelp(dialog, helpPath, HELP_CONTEXT, kConfigHelpContext);
                    return FALSE;
                case kConfigTimerButton:
                    RunModalDialog(dialog, "PopupDlg", POPUPPROC);
                    return FALSE;
                case kConfigColorButton:
                    RunModalDialog(dialog, "ColorDlg", COLORPROC);
                    return FALSE;
                case kConfigPathButton:
                    RunModalDialog(dialog, "FontPathDiag", PATHSPROC);
                    return FALSE;
            }
            return FALSE;
    }
    return FALSE;
}
