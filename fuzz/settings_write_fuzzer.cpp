// The settings' way to the file and back: the input gives the settings (a
// fixed-size head of field bytes and the two path texts) and the file they
// are written over (the rest; the first byte says whether there is one).
// What WriteSettings stores, ReadSettings must read back, in the form the
// reading rules give it; a write may fail only for a path with a line break,
// and then every other setting is still stored.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "settings/settings.h"

namespace {

struct Written {
    SettingsRecord settings;
    bool fontPathRefused, dictPathRefused;
};

std::size_t TakeText(const std::uint8_t*& data, std::size_t& size, char* field, std::size_t fieldSize) {
    std::size_t n = 0;
    while (n < size && n + 1 < fieldSize && data[n] != 0) {
        field[n] = static_cast<char>(data[n]);
        ++n;
    }
    field[n] = '\0';
    std::size_t taken = n < size ? n + 1 : n;  // and the NUL that ended it
    data += taken;
    size -= taken;
    return n;
}

bool HasLineBreak(const char* text) {
    return std::strpbrk(text, "\r\n") != nullptr;
}

// What ReadSettings gives for each written field.
void CheckReadBack(const Written& w) {
    const SettingsRecord& s = w.settings;
    if (!w.fontPathRefused) {
        FUZZ_CHECK(std::strncmp(Settings.FontPath, s.FontPath, 119) == 0);
        FUZZ_CHECK(std::strlen(Settings.FontPath) == std::min<std::size_t>(std::strlen(s.FontPath), 119));
        FUZZ_CHECK(std::strcmp(FontFolder, Settings.FontPath) == 0);
    }
    if (!w.dictPathRefused) {
        FUZZ_CHECK(std::strncmp(Settings.DictPath, s.DictPath, 119) == 0);
        FUZZ_CHECK(std::strlen(Settings.DictPath) == std::min<std::size_t>(std::strlen(s.DictPath), 119));
    }
    FUZZ_CHECK(Settings.SkillLevel == (s.SkillLevel > 3 ? 0 : s.SkillLevel));
    FUZZ_CHECK(Settings.Joyo == (s.Joyo == 2 ? 2 : s.Joyo ? 1 : 0) && JoyoFlag == Settings.Joyo);
    FUZZ_CHECK(Settings.CharSet == (s.CharSet < kReadingFormCount ? s.CharSet : 1));
    FUZZ_CHECK(Settings.LookCharSet == (s.LookCharSet < kReadingFormCount ? s.LookCharSet : 1));
    FUZZ_CHECK(Settings.Time == s.Time && Settings.Area == s.Area);
    FUZZ_CHECK(Settings.NonJoyo == s.NonJoyo && Settings.DictEntry == s.DictEntry);
    FUZZ_CHECK(Settings.DictYomi == s.DictYomi && Settings.DictTran == s.DictTran);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SUNARO_WINDIR", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHead = 14;
    if (size < kHead) return 0;
    Written w{};
    SettingsRecord& s = w.settings;
    s.SkillLevel = static_cast<std::int8_t>(data[0]);
    s.CharSet = static_cast<WORD>(data[1] % 6);
    s.LookCharSet = static_cast<WORD>(data[2] % 6);
    s.Time = static_cast<WORD>(data[3] | data[4] << 8);
    s.Area = static_cast<std::int16_t>(data[5] | data[6] << 8);
    s.Joyo = data[7];
    s.DictEntry = data[8];
    s.DictYomi = data[9];
    s.DictTran = data[10];
    s.NonJoyo = data[11];
    const bool existing = data[12] & 1;
    data += kHead;
    size -= kHead;
    TakeText(data, size, s.FontPath, sizeof s.FontPath);
    TakeText(data, size, s.DictPath, sizeof s.DictPath);
    w.fontPathRefused = HasLineBreak(s.FontPath);
    w.dictPathRefused = HasLineBreak(s.DictPath);

    const std::string ini = fuzz::ScratchFolder() + "/sunaro.ini";
    std::remove(ini.c_str());
    if (existing) fuzz::WriteWholeFile(ini, data, size);

    Settings = s;
    const int written = WriteSettings("sunaro.ini");
    FUZZ_CHECK(written == (w.fontPathRefused || w.dictPathRefused ? 0 : 1));

    std::memset(&Settings, 0, sizeof Settings);
    FontFolder[0] = '\0';
    JoyoFlag = 1;
    FUZZ_CHECK(ReadSettings("sunaro.ini") == 1);
    CheckReadBack(w);
    return 0;
}
