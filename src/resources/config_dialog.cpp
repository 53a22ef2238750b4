// "ConfigDlg": the configuration dialog. Positions and sizes in dialog units
// of the 8-point dialog font. The display-area picker is a
// window of the program's own class "LuAreaC"; the combo box keeps its items
// in the order they are added, which is the order of the reading forms.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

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
    //class      text                id                  style   x    y    cx   cy
    {"COMBOBOX", nullptr,             kConfigReadingForm, kCombo, 56,  14,  55,  50},
    {"STATIC",   "Yomikata:",         kNoId,              kText,  6,   16,  40,  8},
    {"STATIC",   nullptr,             kNoId,              kFrame, 3,   7,   115, 29},
    {"BUTTON",   "Display Area",      kConfigAreaGroup,   kGroup, 7,   44,  58,  53},
    {"LuAreaC",  nullptr,             kConfigAreaPicker,  kChild, 11,  61,  42,  31},
    {"BUTTON",   "&Popup Timer...",   kConfigTimerButton, kPush,  123, 35,  56,  14},
    {"BUTTON",   "&Color Config...",  kConfigColorButton, kPush,  123, 56,  56,  14},
    {"BUTTON",   "&Path Config...",   kConfigPathButton,  kPush,  123, 77,  56,  14},
    {"BUTTON",   "&OK",               kOkButton,          kPush,  25,  116, 40,  14},
    {"BUTTON",   "&Cancel",           kCancelButton,      kPush,  75,  116, 40,  14},
    {"BUTTON",   "&Help",             kConfigHelpButton,  kPush,  125, 116, 40,  14},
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
