/*
 * Counts timer ticks towards the next automatic popup and translates between minutes, radio
 * buttons and the countdown text. PopupTimerTick advances the two counters, and FormatTimeToPopup
 * reads them against the same live interval. The button functions share one table, and a choice
 * goes to the settings draft, not to the live interval.
 */
#include "popup_timer/popup_timer.h"

#include <cstdlib>

#include "platform/kernel/format.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

std::int16_t timerSeconds = 0;
std::int16_t timerMinutes = 0;

// The table is indexed by button id minus the first id, so ids and entries must match in number.
static_assert(kLastIntervalButton - kFirstIntervalButton + 1 == kIntervalCount);

const std::int16_t IntervalMinutes[kIntervalCount] = {
    5,    // "5 min"
    10,   // "10 min"
    15,   // "15 min"
    20,   // "20 min"
    25,   // "25 min"
    30,   // "30 min"
    45,   // "45 min"
    60,   // "1 hour"
    90,   // "1.5 hour"
    120,  // "2 hour"
    180,  // "3 hour"
    240,  // "4 hour"
    1,    // "Do Not Auto Popup": one minute, not none
    0,    // "Popup At Reboot": no automatic popup
};

void PopupTimerTick(HWND window) {
    int interval = Settings.Time;
    if (interval == 0) {
        // Zeroed on every tick while the popup is off, so an interval set later counts from the
        // start.
        timerSeconds = 0;
        timerMinutes = 0;
        return;
    }
    // Ticks 1 to 60 raise the seconds to 60 and the 61st completes the minute, so an interval of 5
    // fires on tick 305.
    if (timerSeconds <= 59) {
        ++timerSeconds;
        return;
    }
    ++timerMinutes;
    if (timerMinutes >= interval) {
        // SendMessage returns only after the press has been handled, so the lines below can undo
        // the held-button state.
        SendMessage(window, WM_RBUTTONDOWN, 0, 0);
        // A timer popup stays until it is dismissed itself: no button is held.
        ReleaseCapture();
        rightButtonHeld = 0;
        timerMinutes = 0;
    }
    timerSeconds = 0;
}

int IntervalToButton(int minutes) {
    int best = 0;
    for (int i = 0; i < kIntervalCount; ++i) {
        if (IntervalMinutes[i] == minutes) return kFirstIntervalButton + i;
        int distance = std::abs(IntervalMinutes[i] - minutes);
        int bestDistance = std::abs(IntervalMinutes[best] - minutes);
        // The table is not sorted, so a tie needs its own test: 3 is 2 away from both 5 and 1, and
        // the later 1 replaces 5.
        if (distance < bestDistance ||
            (distance == bestDistance && IntervalMinutes[i] < IntervalMinutes[best])) {
            best = i;
        }
    }
    return kFirstIntervalButton + best;
}

void StoreIntervalChoice(int buttonId) {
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
        // With interval 30, 4 minutes and 20 seconds counted, this gives 25 and 40, shown as
        // "25.40".
        minutes = interval - timerMinutes - 1;
        seconds = 60 - timerSeconds;
    } else {
        minutes = interval - timerMinutes;
        seconds = 59;
    }
    wsnprintf(buffer, kTimeToPopupSize, "%d.%d", minutes, seconds);
}
