// "PopupDlg": the popup-timer dialog. Positions and sizes in dialog units of
// the system font. The radio buttons are plain ones that the dialog procedure
// checks itself; the three static texts start groups.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"

namespace resources {
namespace {

constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON;
constexpr DWORD kPush = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class    text                     id   style                x    y   cx  cy
    {"BUTTON", "5 min",                  101, kRadio | WS_TABSTOP, 6,   17, 32, 12},
    {"BUTTON", "10 min",                 102, kRadio,              6,   30, 32, 12},
    {"BUTTON", "15 min",                 103, kRadio,              6,   43, 32, 12},
    {"BUTTON", "20 min",                 104, kRadio,              6,   56, 32, 12},
    {"BUTTON", "25 min",                 105, kRadio,              6,   69, 32, 12},
    {"BUTTON", "30 min",                 106, kRadio,              6,   82, 37, 12},
    {"BUTTON", "45 min",                 107, kRadio,              6,   95, 37, 12},
    {"BUTTON", "1 hour",                 108, kRadio | WS_TABSTOP, 49,  17, 37, 12},
    {"BUTTON", "1.5 hour",               109, kRadio | WS_TABSTOP, 49,  32, 39, 12},
    {"BUTTON", "2 hour",                 110, kRadio,              49,  47, 37, 12},
    {"BUTTON", "3 hour",                 111, kRadio,              49,  62, 36, 12},
    {"BUTTON", "4 hour",                 112, kRadio,              49,  77, 36, 12},
    {"BUTTON", "Do Not Auto Popup",      113, kRadio,              95,  47, 71, 12},
    {"BUTTON", "Popup At Reboot",        114, kRadio,              95,  17, 66, 12},
    {"STATIC", "Configure Popup Timer:", -1,  kText,               5,   5,  84, 8},
    {"BUTTON", "&OK",                    200, kPush,               48,  96, 32, 14},
    {"BUTTON", "&Cancel",                201, kPush,               92,  96, 32, 14},
    {"STATIC", "Time to Popup:",         -1,  kText,               94,  73, 50, 8},
    {"STATIC", "",                       300, kText,               148, 73, 19, 8},
    {"BUTTON", "&Help",                  502, kPush,               136, 96, 32, 14},
};
// clang-format on

}  // namespace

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
