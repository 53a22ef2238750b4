// Reading and writing "sunaro.ini". Keys are read and written one by one
// through the profile calls, so keys already in the file keep their place
// and new sections appear in the order they are first written: GeneralSetup,
// IndexSetup, PopupSetup, Colors. ReadSettings takes every key from one
// reading of the file, so a file replaced meanwhile is never read half old,
// half new; WriteSettings gathers its keys in one profile batch, so the file
// is replaced once, all or nothing.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kernel/format.h"
#include "platform/kernel/profile.h"
#include "settings/settings.h"

namespace {

const char kGeneralSetup[] = "GeneralSetup";
const char kIndexSetup[] = "IndexSetup";
const char kPopupSetup[] = "PopupSetup";
const char kColors[] = "Colors";

// The text read for a path setting: at most 119 characters.
constexpr int kPathReadSize = 120;
constexpr int kReadingFormReadSize = 32;

const char* ReadingFormName(WORD index) {
    return index < kReadingFormCount ? ReadingFormNames[index] : ReadingFormNames[1];
}

int WriteNumber(const char* section, const char* key, int value, const char* fileName) {
    char text[16];
    wsnprintf(text, sizeof text, "%d", value);
    return WritePrivateProfileString(section, key, text, fileName) ? 1 : 0;
}

// Why the settings are not read: one line on the standard error, as there
// is no window yet to show it in.
void TellSettingsNotRead(const std::string& why) {
    std::fprintf(stderr, "sunaro: %s: running on the default settings, and no change will be saved\n",
                 why.c_str());
}

}  // namespace

namespace {

// Every key, from the one reading of the file that is open.
void ReadSettingsKeys(const char* fileName) {
    GetPrivateProfileString(kGeneralSetup, "FontPath", "", Settings.FontPath, kPathReadSize, fileName);
    if (Settings.FontPath[0] != '\0') {
        std::strncpy(FontFolder, Settings.FontPath, kFontFolderSize - 1);
        FontFolder[kFontFolderSize - 1] = '\0';
    }
    GetPrivateProfileString(kGeneralSetup, "DictPath", "", Settings.DictPath, kPathReadSize, fileName);

    Settings.SkillLevel =
        static_cast<std::int8_t>(GetPrivateProfileInt(kIndexSetup, "SkillLevel", 0, fileName));
    if (Settings.SkillLevel > 3) Settings.SkillLevel = 0;
    Settings.FileType = static_cast<WORD>(GetPrivateProfileInt(kGeneralSetup, "FileType", 1, fileName));
    Settings.DictDisplayOrder =
        static_cast<WORD>(GetPrivateProfileInt(kGeneralSetup, "DictDisplayOrder", 1, fileName));
    Settings.Joyo = static_cast<BYTE>(GetPrivateProfileInt(kIndexSetup, "Joyo", 1, fileName));
    JoyoFlag = Settings.Joyo;

    char form[kReadingFormReadSize];
    GetPrivateProfileString(kGeneralSetup, "CharSet", "", form, sizeof form, fileName);
    Settings.CharSet = LookupReadingForm(form);
    GetPrivateProfileString(kGeneralSetup, "LookCharSet", "", form, sizeof form, fileName);
    Settings.LookCharSet = LookupReadingForm(form);

    Settings.NonJoyo = static_cast<BYTE>(GetPrivateProfileInt(kColors, "NonJoyo", 0, fileName));
    Settings.DictEntry = static_cast<BYTE>(GetPrivateProfileInt(kColors, "DictEntry", 0, fileName));
    Settings.DictYomi = static_cast<BYTE>(GetPrivateProfileInt(kColors, "DictYomi", 0, fileName));
    Settings.DictTran = static_cast<BYTE>(GetPrivateProfileInt(kColors, "DictTran", 0, fileName));

    Settings.Time = static_cast<WORD>(GetPrivateProfileInt(kPopupSetup, "Time", 0, fileName));
    Settings.Area = static_cast<std::int16_t>(GetPrivateProfileInt(kPopupSetup, "Area", 0, fileName));
}

}  // namespace

int ReadSettings(const char* fileName) {
    kernel::ProfileReading found;
    std::string why;
    {
        const kernel::ScopedProfileReading reading(fileName, &why);
        found = reading.found();
        if (found == kernel::ProfileReading::Read) {
            ReadSettingsKeys(fileName);
            return 1;
        }
    }
    SetDefaultSettings();
    if (found == kernel::ProfileReading::NoFolder || found == kernel::ProfileReading::TooLarge) {
        TellSettingsNotRead(why);
    } else if (fileName && !WriteSettings(fileName)) {
        std::fprintf(stderr, "sunaro: the settings cannot be saved: %s\n", SettingsWriteProblem());
    }
    return 0;
}

const char* SettingsWriteProblem() {
    return kernel::ProfileWriteProblem().c_str();
}

int WritePathSettings(const char* fileName) {
    // The fields are NUL-terminated by every writer; the last byte is forced so for safety.
    Settings.FontPath[sizeof Settings.FontPath - 1] = '\0';
    Settings.DictPath[sizeof Settings.DictPath - 1] = '\0';
    int ok = WritePrivateProfileString(kGeneralSetup, "FontPath", Settings.FontPath, fileName) ? 1 : 0;
    ok &= WritePrivateProfileString(kGeneralSetup, "DictPath", Settings.DictPath, fileName) ? 1 : 0;
    return ok;
}

int WriteColorSettings(const char* fileName) {
    int ok = WriteNumber(kColors, "NonJoyo", Settings.NonJoyo, fileName);
    ok &= WriteNumber(kColors, "DictEntry", Settings.DictEntry, fileName);
    ok &= WriteNumber(kColors, "DictYomi", Settings.DictYomi, fileName);
    ok &= WriteNumber(kColors, "DictTran", Settings.DictTran, fileName);
    return ok;
}

int WriteSettings(const char* fileName) {
    if (!fileName) return 0;
    // The keys are set one by one, in their order, but the file is replaced
    // once at the end: a program stopped half way leaves the old settings or
    // the new ones, never a mixture.
    kernel::ScopedProfileBatch batch(fileName);
    int ok = WritePathSettings(fileName);
    ok &= WriteNumber(kIndexSetup, "SkillLevel", Settings.SkillLevel, fileName);
    // 2 chooses the list of 2010 and is kept; any other value is on or off.
    const char* joyo = Settings.Joyo == 2 ? "2" : Settings.Joyo ? "1" : "0";
    ok &= WritePrivateProfileString(kIndexSetup, "Joyo", joyo, fileName) ? 1 : 0;
    ok &= WritePrivateProfileString(kGeneralSetup, "CharSet", ReadingFormName(Settings.CharSet), fileName)
              ? 1
              : 0;
    ok &= WritePrivateProfileString(kGeneralSetup, "LookCharSet", ReadingFormName(Settings.LookCharSet),
                                    fileName)
              ? 1
              : 0;
    ok &= WriteNumber(kPopupSetup, "Time", Settings.Time, fileName);
    ok &= WriteNumber(kPopupSetup, "Area", Settings.Area, fileName);
    ok &= WriteColorSettings(fileName);
    ok &= batch.commit() ? 1 : 0;
    return ok;
}
