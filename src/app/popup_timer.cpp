/*
 * Counts the main window's timer ticks and opens the popup by itself when the chosen interval is
 * over; it also runs the dialog that picks the interval. The countdown reads Settings.Time, while
 * the dialog loads and stores SettingsDraft.Time, so a new choice reaches the countdown only once
 * the draft has been copied into Settings. The two counters are shared: ticks move them, and the
 * dialog reads them once, at opening, to show the time left.
 */
#include "app/popup_timer.h"

#include <cstdlib>

#include "app/app_globals.h"
#include "platform/kernel/format.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "settings/settings.h"

std::int16_t timerSeconds = 0;
std::int16_t timerMinutes = 0;
std::int16_t intervalChoice = 0;

// Indexed by button id minus kFirstIntervalButton, so the order must follow the ids. It is not
// sorted: 1 and 0 come last.
const std::int16_t IntervalMinutes[kIntervalCount] = {
    5,    // 101 "5 min"
    10,   // 102 "10 min"
    15,   // 103 "15 min"
    20,   // 104 "20 min"
    25,   // 105 "25 min"
    30,   // 106 "30 min"
    45,   // 107 "45 min"
    60,   // 108 "1 hour"
    90,   // 109 "1.5 hour"
    120,  // 110 "2 hour"
    180,  // 111 "3 hour"
    240,  // 112 "4 hour"
    1,    // 113 "Do Not Auto Popup": one minute, not none
    0,    // 114 "Popup At Reboot": no automatic popup
};

void PopupTimerTick(HWND window) {
    int interval = Settings.Time;
    if (interval == 0) {
        timerSeconds = 0;
        timerMinutes = 0;
        return;
    }
    // A minute takes 61 ticks: sixty raise timerSeconds from 0 to 60, and the next one adds the
    // minute. An interval of 5 is over on tick 305.
    if (timerSeconds <= 59) {
        ++timerSeconds;
        return;
    }
    ++timerMinutes;
    // Not ==, because the interval can be shortened below the minutes already counted.
    if (timerMinutes >= interval) {
        // SendMessage returns only after the press has been handled, so the lines below have the
        // last word on the capture and rightButtonHeld.
        SendMessage(window, WM_RBUTTONDOWN, 0, 0);
        // A timer popup stays until it is dismissed itself: no button is held.
        ReleaseCapture();
        rightButtonHeld = 0;
        timerMinutes = 0;
    }
    timerSeconds = 0;
}

// An exact match wins, else the nearest interval, and on a tie the shorter one: 3 is 2 away from
// both 5 and 1, so it gives button 113.
int IntervalToButton(int minutes) {
    int best = 0;
    for (int i = 0; i < kIntervalCount; ++i) {
        if (IntervalMinutes[i] == minutes) return kFirstIntervalButton + i;
        int distance = std::abs(IntervalMinutes[i] - minutes);
        int bestDistance = std::abs(IntervalMinutes[best] - minutes);
        if (distance < bestDistance ||
            (distance == bestDistance && IntervalMinutes[i] < IntervalMinutes[best])) {
            best = i;
        }
    }
    return kFirstIntervalButton + best;
}

void StoreIntervalChoice(int buttonId) {
    // Keeps the table index in range; any other id leaves the draft as it was.
    if (buttonId < kFirstIntervalButton || buttonId > kLastIntervalButton) return;
    SettingsDraft.Time = static_cast<WORD>(IntervalMinutes[buttonId - kFirstIntervalButton]);
}

void FormatTimeToPopup(char* buffer) {
    int interval = Settings.Time;
    int minutes;
    int seconds;
    if (interval == 0) {
        minutes = 0;
        seconds = 0;
    } else if (timerSeconds != 0) {
        // The minute under way is taken off: interval 5 with counters 2 and 20 gives 5 - 2 - 1 = 2
        // and 60 - 20 = 40, shown as "2.40".
        minutes = interval - timerMinutes - 1;
        seconds = 60 - timerSeconds;
    } else {
        minutes = interval - timerMinutes;
        seconds = 59;
    }
    wsnprintf(buffer, kTimeToPopupSize, "%d.%d", minutes, seconds);
}

BOOL POPUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            intervalChoice = static_cast<std::int16_t>(IntervalToButton(SettingsDraft.Time));
            CheckRadioButton(dialog, kFirstIntervalButton, kLastIntervalButton, intervalChoice);
            char text[kTimeToPopupSize];
            FormatTimeToPopup(text);
            SetDlgItemText(dialog, 300, text);
            return TRUE;
        }
        case WM_COMMAND:
            if (wParam >= kFirstIntervalButton && wParam <= kLastIntervalButton) {
                // Only remembered here; button 200 stores it, and 201 or closing drops it, as the
                // next opening starts from the draft again.
                intervalChoice = static_cast<std::int16_t>(wParam);
                CheckRadioButton(dialog, kFirstIntervalButton, kLastIntervalButton, wParam);
                return FALSE;
            }
            switch (wParam) {
                case 200:
                    StoreIntervalChoice(intervalChoice);
                    EndDialog(dialog, 0);
                    return TRUE;
                case 201:
                    EndDialog(dialog, 0);
                    return TRUE;
                case 502:
                    WinHelp(dialog, helpPath, HELP_CONTEXT, 601);
                    return FALSE;
            }
            return FALSE;
        case WM_CLOSE:
            EndDialog(dialog, 0);
            return TRUE;
    }
    return FALSE;
}
