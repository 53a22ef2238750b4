// The table of the program's resources, by type and name, handed to the
// platform's resource registry. Bitmaps and the icon are made from their pixel
// maps once, at registration.
#include "resources/program_resources.h"

#include <vector>

#include "platform/kernel/resource.h"
#include "resources/pixel_map.h"

namespace resources {

void RegisterProgramResources() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    static const Bytes backBrush = Dib4FromMap(kBackBrushMap);
    static const Bytes inBrush = Dib4FromMap(kInBrushMap);
    static const Bytes icon = IconFromMap(kSunaroIconMap);

    using kernel::ResourceType;
    static const kernel::Resource table[] = {
        {ResourceType::Icon, "SUNARO", icon.data(), icon.size()},
        {ResourceType::Menu, "SUNARO", &kSunaroMenu, sizeof kSunaroMenu},
        {ResourceType::Bitmap, "BACKBRUSH", backBrush.data(), backBrush.size()},
        {ResourceType::Bitmap, "INBRUSH", inBrush.data(), inBrush.size()},
        {ResourceType::Dialog, "POPUPDLG", &kPopupDlg, sizeof kPopupDlg},
        {ResourceType::Dialog, "CONFIGDLG", &kConfigDlg, sizeof kConfigDlg},
        {ResourceType::Dialog, "COLORDLG", &kColorDlg, sizeof kColorDlg},
        {ResourceType::Dialog, "FONTPATHDIAG", &kFontPathDiag, sizeof kFontPathDiag},
        {ResourceType::Dialog, "PATHSELECTDLG", &kPathSelectDlg, sizeof kPathSelectDlg},
        {ResourceType::Dialog, "ABOUT", &kAboutDlg, sizeof kAboutDlg},
        {ResourceType::Dialog, "RECENTDLG", &kRecentDlg, sizeof kRecentDlg},
        {ResourceType::Bitmap, "SUNARO", kSunaroPicture, kSunaroPictureSize},
    };
    kernel::RegisterResources(table);
}

}  // namespace resources
