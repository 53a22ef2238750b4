// "FontPathDiag", the path dialog, and "PathSelectDlg", its directory
// browser. Positions and sizes in dialog units: of the 8-point dialog font
// for the first, of the system font for the second.
//
// The path dialog's radio buttons only show the dictionary file type, so the
// template disables them. The browser's first two controls are hidden: the
// edit box carries the selection text without being seen (it sits above
// the client area, at negative y); the static after the label "Path" shows
// the current directory.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kOff = kChild | WS_TABSTOP | WS_DISABLED | BS_RADIOBUTTON;
constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_LEFT;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
constexpr DWORD kText = kChild | WS_GROUP | SS_LEFT;
constexpr DWORD kHiddenText = WS_CHILD | WS_GROUP | SS_LEFT;
constexpr DWORD kHiddenEdit = WS_CHILD | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kList = kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY;

// clang-format off
constexpr user::DialogItemTemplate kPathItems[] = {
    //class    text                id                     style   x    y    cx   cy
    {"BUTTON", "&OK",              kPathOkButton,         kPush,  192, 9,   39,  14},
    {"BUTTON", "&Cancel",          kPathCancelButton,     kPush,  192, 34,  39,  14},
    {"BUTTON", "&Help",            kPathHelpButton,       kPush,  192, 59,  39,  14},
    {"BUTTON", "Sunaro File Type", kSunaroFileTypeButton, kOff,   7,   100, 65,  12},
    {"BUTTON", "PX File Type",     kPxFileTypeButton,     kOff,   85,  100, 53,  12},
    {"EDIT",   nullptr,            kProgramPathEdit,      kEdit,  7,   19,  110, 12},
    {"BUTTON", "Program Path",     kPathGroup,            kGroup, 4,   6,   173, 29},
    {"BUTTON", "Browse",           kProgramBrowseButton,  kPush,  132, 17,  39,  14},
    {"EDIT",   nullptr,            kFontPathEdit,         kEdit,  8,   61,  110, 12},
    {"BUTTON", "Font Path",        kPathGroup,            kGroup, 5,   48,  173, 29},
    {"BUTTON", "Browse",           kFontBrowseButton,     kPush,  133, 60,  39,  14},
};

constexpr user::DialogItemTemplate kBrowseItems[] = {
    //class     text                    id                    style        x   y    cx   cy
    {"STATIC",  "Browse Path/FileName", kNoId,                kHiddenText, 5,  -29, 76,  10},
    {"EDIT",    nullptr,                kBrowseSelectionEdit, kHiddenEdit, 5,  -15, 100, 12},
    {"STATIC",  "Path",                 kNoId,                kText,       5,  7,   38,  10},
    {"STATIC",  nullptr,                kBrowseDirectoryText, kText,       47, 7,   98,  12},
    {"LISTBOX", nullptr,                kBrowseEntryList,     kList,       6,  28,  70,  58},
    {"BUTTON",  "&Select",              IDOK,                 kPush,       94, 25,  50,  14},
    {"BUTTON",  "&Cancel",              IDCANCEL,             kPush,       94, 42,  50,  14},
    {"BUTTON",  "&Help",                kBrowseHelpButton,    kPush,       94, 70,  50,  14},
};
// clang-format on

}  // namespace

const user::DialogTemplate kFontPathDiag = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    46,
    85,
    235,
    116,
    "File Type/Path Configuration",
    "Helv",
    8,
    kPathItems,
};

const user::DialogTemplate kPathSelectDlg = {
    WS_POPUP | WS_CAPTION, 11, -32, 151, 90, "Path Browse", nullptr, 0, kBrowseItems,
};

}  // namespace resources
