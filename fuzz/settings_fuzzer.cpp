// A settings file read at start-up: the input is written as "sunaro.ini" in
// a scratch Windows directory and read through the profile calls.
#include <cstring>

#include "fuzz_input.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SUNARO_WINDIR", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteWholeFile(fuzz::ScratchFolder() + "/sunaro.ini", data, size);
    std::memset(&Settings, 0, sizeof Settings);
    FontFolder[0] = '\0';

    FUZZ_CHECK(ReadSettings("sunaro.ini") == 1);
    FUZZ_CHECK(Settings.SkillLevel <= 3);
    FUZZ_CHECK(Settings.CharSet < kReadingFormCount && Settings.LookCharSet < kReadingFormCount);
    FUZZ_CHECK(fuzz::Terminated(Settings.FontPath, 120));
    FUZZ_CHECK(fuzz::Terminated(Settings.DictPath, 120));
    FUZZ_CHECK(fuzz::Terminated(FontFolder, kFontFolderSize));
    for (BYTE index : {Settings.DictEntry, Settings.DictYomi, Settings.DictTran, Settings.NonJoyo})
        (void)PaletteColor(index);
    return 0;
}
