// "ColorDlg": the colour dialog. Positions and sizes in dialog units of the
// 8-point dialog font. The template order is the tab order: the three push
// buttons, then the five owner-drawn colour buttons (painted by the dialog
// procedure in their current colours). The swatch frame marks where the dialog
// paints its palette swatches; the frames let clicks through to the dialog.
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kText = kChild | WS_GROUP | SS_LEFT;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
constexpr DWORD kSwatch = kChild | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kFrame = kChild | SS_BLACKFRAME;

// clang-format off
constexpr user::DialogItemTemplate kItems[] = {
    //class    text                                                         id                      style    x    y    cx   cy
    {"BUTTON", "&OK",                                                       kOkButton,              kPush,   74,  117, 40,  14},
    {"BUTTON", "&Cancel",                                                   kCancelButton,          kPush,   124, 117, 40,  14},
    {"BUTTON", "&Help",                                                     kColorHelpButton,       kPush,   174, 117, 40,  14},
    {"STATIC", "Color Palette",                                             kNoId,                  kText,   128, 7,   53,  8},
    {"BUTTON", "Colors",                                                    kColorGroup,            kGroup,  6,   7,   102, 85},
    {"STATIC", "Background",                                                kNoId,                  kText,   48,  75,  41,  9},
    {"STATIC", "Yomikata",                                                  kNoId,                  kText,   48,  36,  37,  8},
    {"STATIC", "Dictionary Entry",                                          kNoId,                  kText,   48,  23,  55,  8},
    {"STATIC", "Translation",                                               kNoId,                  kText,   48,  49,  41,  8},
    {"STATIC", "non-Joyo kanji",                                            kNoId,                  kText,   53,  62,  51,  8},
    {"BUTTON", nullptr,                                                     kBackgroundColorButton, kSwatch, 13,  77,  24,  11},
    {"BUTTON", nullptr,                                                     kReadingColorButton,    kSwatch, 13,  35,  24,  11},
    {"BUTTON", nullptr,                                                     kEntryColorButton,      kSwatch, 13,  21,  24,  11},
    {"BUTTON", nullptr,                                                     kGlossColorButton,      kSwatch, 13,  49,  24,  11},
    {"BUTTON", nullptr,                                                     kNonJoyoColorButton,    kSwatch, 13,  63,  24,  11},
    {"STATIC", nullptr,                                                     kSwatchArea,            kFrame,  128, 19,  140, 27},
    {"STATIC", nullptr,                                                     kNoId,                  kFrame,  128, 57,  126, 43},
    {"STATIC", "Select Color Button then Select Color from Color Palette.", kNoId,                  kText,   139, 66,  104, 27},
};
// clang-format on

}  // namespace

const user::DialogTemplate kColorDlg = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    72,
    41,
    275,
    138,
    "Color Configuration",
    "HELV",
    8,
    kItems,
};

}  // namespace resources
