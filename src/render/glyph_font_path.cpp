// Building the glyph file's path from the settings' font folder.
#include "render/glyph_font_path.h"

#include "platform/kernel/format.h"
#include "settings/settings.h"

static_assert(kFontPathSize >= kFontFolderSize + 1 + 11 + 1, "the path must hold the longest font folder");

void BuildFontPath(char* path) {
    if (FontFolder[0] == '\0') {
        wsnprintf(path, kFontPathSize, "%s", "lujis16.fnt");
    } else {
        wsnprintf(path, kFontPathSize, "%s/%s", FontFolder, "lujis16.fnt");
    }
}
