// "RecentDlg": the words shown last. Positions and sizes in dialog units of
// the 8-point dialog font. The list's rows are drawn by the dialog
// procedure, which draws the headwords and readings from the glyph file.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList =
    kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
constexpr DWORD kDefault = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class     text     id                 style     x    y   cx   cy
    {"LISTBOX", nullptr, kRecentList,       kList,    6,   6,  170, 118},
    {"BUTTON",  "&Show", kRecentShowButton, kDefault, 183, 6,  40,  14},
    {"BUTTON",  "&Copy", kRecentCopyButton, kPush,    183, 24, 40,  14},
    {"BUTTON",  "Close", IDCANCEL,          kPush,    183, 42, 40,  14},
};
// clang-format on

}  // namespace

const user::DialogTemplate kRecentDlg = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 40, 30, 229, 130, "Recent Words", "Helv", 8, kItems,
};

}  // namespace resources
