// "ConfigDlg": the configuration dialog. Positions and sizes in dialog units
// of the 8-point dialog font. Control 400 is the display-area picker, a
// window of the program's own class "LuAreaC"; the combo box keeps its items
// in the order they are added, which is the order of the reading forms.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"

namespace resources {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kCombo = kChild | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD kText = kChild | WS_GROUP | SS_LEFT;
constexpr DWORD kFrame = kChild | SS_BLACKFRAME;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class      text                id   style   x    y    cx   cy
    {"COMBOBOX", nullptr,             401, kCombo, 56,  14,  55,  50},
    {"STATIC",   "Yomikata:",         -1,  kText,  6,   16,  40,  8},
    {"STATIC",   nullptr,             -1,  kFrame, 3,   7,   115, 29},
    {"BUTTON",   "Display Area",      106, kGroup, 7,   44,  58,  53},
    {"LuAreaC",  nullptr,             400, kChild, 11,  61,  42,  31},
    {"BUTTON",   "&Popup Timer...",   300, kPush,  123, 35,  56,  14},
    {"BUTTON",   "&Color Config...",  301, kPush,  123, 56,  56,  14},
    {"BUTTON",   "&Path Config...",   302, kPush,  123, 77,  56,  14},
    {"BUTTON",   "&OK",               200, kPush,  25,  116, 40,  14},
    {"BUTTON",   "&Cancel",           201, kPush,  75,  116, 40,  14},
    {"BUTTON",   "&Help",             102, kPush,  125, 116, 40,  14},
};
// clang-format on

}  // namespace

const user::DialogTemplate kConfigDlg = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    72,
    41,
    189,
    138,
    "Sunaro's Configuration",
    "HELV",
    8,
    kItems,
};

}  // namespace resources
