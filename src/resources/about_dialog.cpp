// "ABOUT": the About box, a borderless popup in dialog units of the system
// font. The dialog procedure resizes it to the picture and centres it where
// the template would have stood, so only the OK button's place is fixed here.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"

namespace resources {
namespace {

constexpr DWORD kDefault = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class    text   id    style     x   y   cx  cy
    {"BUTTON", "&OK", IDOK, kDefault, 66, 70, 20, 14},
};
// clang-format on

}  // namespace

const user::DialogTemplate kAboutDlg = {
    WS_POPUP, 0, 0, 200, 160, nullptr, nullptr, 0, kItems,
};

}  // namespace resources
