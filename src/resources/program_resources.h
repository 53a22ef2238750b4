// The program's resources: the icon and menu "SUNARO", the popup's pattern
// bitmaps "BackBrush" and "InBrush", the About picture "Sunaro" and the dialog
// templates. Each is kept in a form a reader can hold against its table: pixel
// maps for the small bitmaps, one row per control for the dialogs.
#pragma once

#include <cstddef>

#include "platform/user/templates.h"

namespace resources {

extern const char* const kBackBrushMap[8];
extern const char* const kInBrushMap[8];
extern const char* const kSunaroIconMap[32];

extern const user::MenuTemplate kSunaroMenu;
extern const user::DialogTemplate kPopupDlg;
extern const user::DialogTemplate kConfigDlg;
extern const user::DialogTemplate kColorDlg;
extern const user::DialogTemplate kFontPathDiag;
extern const user::DialogTemplate kPathSelectDlg;
extern const user::DialogTemplate kAboutDlg;
extern const user::DialogTemplate kRecentDlg;

// The About picture: an 8-bit DIB of 271 x 194 with 256 colours, drawn at
// build time by tools/mkabout from the glyph file.
extern const unsigned char kSunaroPicture[];
extern const std::size_t kSunaroPictureSize;

// Makes the program's resources known to the platform, once; later calls do
// nothing. Runs before WinMain.
void RegisterProgramResources();

}  // namespace resources
