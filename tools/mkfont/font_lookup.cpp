/*
 * Turns the name a user gives into the path of one regular file. ChooseFont empties the result,
 * then either takes the name as a path or asks fontconfig. Both ways end in TakePath, which alone
 * sets the path, so fontconfig's match passes the same file check as a typed path.
 */
#include "mkfont/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace mkfont {
namespace {

bool TakePath(const std::string& path, ChosenFont& chosen, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read the font " + path + ": " + std::strerror(errno);
        return false;
    }
    // A FIFO or a device would keep FreeType waiting or reading for ever.
    if (!S_ISREG(st.st_mode)) {
        error = "cannot read the font " + path + ": not a regular file";
        return false;
    }
    chosen.path = path;
    return true;
}

template <typename T, void (*Free)(T*)>
struct Freeing {
    void operator()(T* p) const { Free(p); }
};
using Pattern = std::unique_ptr<FcPattern, Freeing<FcPattern, FcPatternDestroy>>;
using Config = std::unique_ptr<FcConfig, Freeing<FcConfig, FcConfigDestroy>>;

bool AskFontconfig(const std::string& name, ChosenFont& chosen, std::string& error) {
    const Config config(FcInitLoadConfigAndFonts());
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!config || !pattern) {
        error = "cannot look the font '" + name + "' up: fontconfig cannot start";
        return false;
    }
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in defaults for what the name left open.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        error = "no font file matches '" + name + "' (fc-list shows the fonts fontconfig knows)";
        return false;
    }
    FcChar8* family = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        chosen.family = reinterpret_cast<const char*>(family);
    // The file and family strings belong to match, so both are copied while it still lives.
    return TakePath(reinterpret_cast<const char*>(file), chosen, error);
}

}  // namespace

bool ChooseFont(const std::string& name, ChosenFont& chosen, std::string& error) {
    chosen = {};
    struct stat st {};
    // A folder of that name also counts as a path, so TakePath refuses it and fontconfig is not
    // asked.
    if (name.find('/') != std::string::npos || ::stat(name.c_str(), &st) == 0)
        return TakePath(name, chosen, error);
    return AskFontconfig(name, chosen, error);
}

}  // namespace mkfont
