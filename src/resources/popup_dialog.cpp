// "PopupDlg": the popup-timer dialog. Positions and sizes in dialog units of
// the system font. The radio buttons are plain ones that the dialog procedure
// checks itself; the three static texts start groups.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

// Lays out the popup-timer dialog as constant data: shared styles feed the control rows, and the
// template at the end joins the rows to the frame, size and title. RegisterProgramResources lists
// that template as POPUPDLG. The radio rows take consecutive ids, 101 to 114, so an id range
// covers them all. Row order, not screen position, sets the tab and group order.
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON;
// No push button carries BS_DEFPUSHBUTTON, so the template itself marks no default button.
constexpr DWORD kPush = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// WS_GROUP ends the group before it: the first static row follows the last radio button, so arrow
// keys stay among the radio buttons instead of running on into OK and Cancel.
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class    text                      id                         style                x    y   cx  cy
    {"BUTTON", "5 min",                  kFirstIntervalButton,      kRadio | WS_TABSTOP, 6,   17, 32, 12},
    {"BUTTON", "10 min",                 kFirstIntervalButton + 1,  kRadio,              6,   30, 32, 12},
    {"BUTTON", "15 min",                 kFirstIntervalButton + 2,  kRadio,              6,   43, 32, 12},
    {"BUTTON", "20 min",                 kFirstIntervalButton + 3,  kRadio,              6,   56, 32, 12},
    {"BUTTON", "25 min",                 kFirstIntervalButton + 4,  kRadio,              6,   69, 32, 12},
    {"BUTTON", "30 min",                 kFirstIntervalButton + 5,  kRadio,              6,   82, 37, 12},
    {"BUTTON", "45 min",                 kFirstIntervalButton + 6,  kRadio,              6,   95, 37, 12},
    {"BUTTON", "1 hour",                 kFirstIntervalButton + 7,  kRadio | WS_TABSTOP, 49,  17, 37, 12},
    {"BUTTON", "1.5 hour",               kFirstIntervalButton + 8,  kRadio | WS_TABSTOP, 49,  32, 39, 12},
    {"BUTTON", "2 hour",                 kFirstIntervalButton + 9,  kRadio,              49,  47, 37, 12},
    {"BUTTON", "3 hour",                 kFirstIntervalButton + 10, kRadio,              49,  62, 36, 12},
    {"BUTTON", "4 hour",                 kFirstIntervalButton + 11, kRadio,              49,  77, 36, 12},
    {"BUTTON", "Do Not Auto Popup",      kFirstIntervalButton + 12, kRadio,              95,  47, 71, 12},
    {"BUTTON", "Popup At Reboot",        kLastIntervalButton,       kRadio,              95,  17, 66, 12},
    {"STATIC", "Configure Popup Timer:", kNoId,                     kText,               5,   5,  84, 8},
    {"BUTTON", "&OK",                    kOkButton,                 kPush,               48,  96, 32, 14},
    {"BUTTON", "&Cancel",                kCancelButton,             kPush,               92,  96, 32, 14},
    {"STATIC", "Time to Popup:",         kNoId,                     kText,               94,  73, 50, 8},
    {"STATIC", "",                       kTimeToPopupText,          kText,               148, 73, 19, 8},
    {"BUTTON", "&Help",                  kTimerHelpButton,          kPush,               136, 96, 32, 14},
};
// clang-format on

}  // namespace

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file and the resource table could not link to it. Controls must fit 172
// by 116: Help reaches 136 + 32 = 168 across and 96 + 14 = 110 down.
const user::DialogTemplate kPopupDlg = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    61,
    48,
    172,
    116,
    "Configure Automatic Popup Dialog",
    nullptr,
    0,
    kItems,
};

}  // namespace resources
