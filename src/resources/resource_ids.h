// The numbers the templates and the procedures share: the control ids of each
// dialog, the menu's and the system menu's commands, and the help contexts.
// Ids are grouped by role within a dialog; the templates give a label that no
// procedure addresses kNoId. Select and Cancel of the browser and OK of the
// About box are the platform's IDOK and IDCANCEL.
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr int kNoId = -1;

// OK and Cancel of "ConfigDlg", "PopupDlg" and "ColorDlg".
inline constexpr int kOkButton = 200;
inline constexpr int kCancelButton = 201;

// "ConfigDlg"
inline constexpr int kConfigHelpButton = 102;
inline constexpr int kConfigAreaGroup = 106;
inline constexpr int kConfigTimerButton = 300;
inline constexpr int kConfigColorButton = 301;
inline constexpr int kConfigPathButton = 302;
inline constexpr int kConfigAreaPicker = 400;
inline constexpr int kConfigReadingForm = 401;

// "PopupDlg": the interval radio buttons run from first to last.
inline constexpr int kFirstIntervalButton = 101;
inline constexpr int kLastIntervalButton = 114;
inline constexpr int kTimeToPopupText = 300;
inline constexpr int kTimerHelpButton = 502;

// "ColorDlg": one owner-drawn button per text role, first to last.
inline constexpr int kColorHelpButton = 102;
inline constexpr int kColorGroup = 107;
inline constexpr int kEntryColorButton = 121;  // "Dictionary Entry"
inline constexpr int kReadingColorButton = 122;
inline constexpr int kGlossColorButton = 123;
inline constexpr int kBackgroundColorButton = 124;
inline constexpr int kNonJoyoColorButton = 125;  // "non-Joyo kanji"
inline constexpr int kFirstColorButton = kEntryColorButton;
inline constexpr int kLastColorButton = kNonJoyoColorButton;
inline constexpr int kSwatchArea = 150;

// "FontPathDiag"
inline constexpr int kFontPathEdit = 105;
inline constexpr int kPathHelpButton = 106;
inline constexpr int kProgramPathEdit = 107;
inline constexpr int kPathOkButton = 109;
inline constexpr int kPathGroup = 110;  // both group boxes
inline constexpr int kPathCancelButton = 111;
inline constexpr int kFontBrowseButton = 150;
inline constexpr int kProgramBrowseButton = 151;
inline constexpr int kPxFileTypeButton = 210;
inline constexpr int kSunaroFileTypeButton = 211;

// "PathSelectDlg"
inline constexpr int kBrowseSelectionEdit = 16;
inline constexpr int kBrowseDirectoryText = 17;
inline constexpr int kBrowseEntryList = 18;
inline constexpr int kBrowseHelpButton = 19;

// "RecentDlg": its Close is the platform's IDCANCEL.
inline constexpr int kRecentList = 101;
inline constexpr int kRecentShowButton = 102;
inline constexpr int kRecentCopyButton = 103;

// The class menu "SUNARO": its one item "&Quit".
inline constexpr UINT kQuitCommand = 2;

// Commands the program adds to the icon's system menu.
inline constexpr UINT kAboutCommand = 500;
inline constexpr UINT kConfigCommand = 501;
inline constexpr UINT kHelpCommand = 502;
inline constexpr UINT kRecentCommand = 503;

// Topics of the help file that each dialog's Help button opens.
inline constexpr DWORD kConfigHelpContext = 600;
inline constexpr DWORD kTimerHelpContext = 601;
inline constexpr DWORD kColorHelpContext = 602;
inline constexpr DWORD kPathHelpContext = 603;
// The words shown last: reached from the index, the dialog having no Help.
inline constexpr DWORD kRecentHelpContext = 605;
