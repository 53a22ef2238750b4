// The automatic popup: the main window's one-second timer counts seconds and
// minutes and, when the interval of PopupSetup/Time is reached, asks for a
// popup as a right-button press on the icon would. A counted minute is 61
// ticks (the seconds run 0 to 60). Also the popup-timer dialog "PopupDlg",
// which chooses the interval from a fixed list and shows the time to the next
// popup as minutes.seconds.
#pragma once

#include <cstdint>

#include "platform/kernel/wintypes.h"

extern std::int16_t timerSeconds;
extern std::int16_t timerMinutes;

// The main window's one timer: id 1, one tick a second.
inline constexpr UINT kPopupTimerId = 1;
inline constexpr UINT TimerPeriod = 1000;

inline constexpr int kIntervalCount = 14;
// Minutes stored for each interval button, by button id - kFirstIntervalButton.
extern const std::int16_t IntervalMinutes[kIntervalCount];
// The radio button chosen in the open dialog.
extern std::int16_t intervalChoice;

// One tick of timer 1 of the main window.
void PopupTimerTick(HWND window);

// The first button whose minutes equal `minutes`; for a value in no entry
// (a hand-edited file), the button of the nearest entry, the shorter on a tie.
int IntervalToButton(int minutes);
// Stores the minutes of the button into the draft's PopupSetup/Time.
void StoreIntervalChoice(int buttonId);
// "minutes.seconds" to the next automatic popup, from the live interval and
// counters.
inline constexpr int kTimeToPopupSize = 16;
void FormatTimeToPopup(char* buffer);

BOOL POPUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
