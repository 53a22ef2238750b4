// The popup-timer dialog "PopupDlg": the interval radio buttons check the
// draft's interval, OK stores the chosen one, and a static shows the time to
// the next popup.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

std::int16_t intervalChoice = 0;

// A click on an interval changes only intervalChoice; the draft is written on OK alone, so Cancel
// and closing the window drop the choice.
BOOL POPUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            // A draft value outside the list still checks a button, and OK then stores that
            // button's minutes: 50 checks 45 and is saved as 45.
            intervalChoice = static_cast<std::int16_t>(IntervalToButton(SettingsDraft.Time));
            CheckRadioButton(dialog, kFirstIntervalButton, kLastIntervalButton, intervalChoice);
            char text[kTimeToPopupSize];
            // Computed once, when the dialog opens, from the live interval rather than the draft,
            // so choosing another button does not change it.
            FormatTimeToPopup(text);
            SetDlgItemText(dialog, kTimeToPopupText, text);
            return TRUE;
        }
        case WM_COMMAND:
            if (wParam >= kFirstIntervalButton && wParam <= kLastIntervalButton) {
                intervalChoice = static_cast<std::int16_t>(wParam);
                // Checks the clicked button and clears the others in the id range.
                CheckRadioButton(dialog, kFirstIntervalButton, kLastIntervalButton, wParam);
                return FALSE;
            }
            switch (wParam) {
                case kOkButton:
                    StoreIntervalChoice(intervalChoice);
                    EndDialog(dialog, 0);
                    return TRUE;
                case kCancelButton:
                    EndDialog(dialog, 0);
                    return TRUE;
                case kTimerHelpButton:
                    WinHelp(dialog, helpPath, HELP_CONTEXT, kTimerHelpContext);
                    return FALSE;
            }
            return FALSE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
    }
    return FALSE;
}
