// The settings' state, defaults, the reading-form names and the draft commit.
#include "settings/settings.h"

#include <cstring>

SettingsRecord Settings;
SettingsRecord SettingsDraft;
BYTE JoyoFlag = 1;
char FontFolder[kFontFolderSize];

const char* const ReadingFormNames[kReadingFormCount] = {"Kanji", "Hiragana", "Katakana", "Romaji"};

void SetDefaultSettings() {
    Settings.CharSet = 1;
    // The key is never written, and a missing key reads 1: a first start
    // shows the same file type as every later one.
    Settings.FileType = 1;
    Settings.DictPath[0] = '\0';
    Settings.FontPath[0] = '\0';
    Settings.DictEntry = 11;
    Settings.DictYomi = 4;
    Settings.DictTran = 8;
    Settings.Background = 2;
    Settings.NonJoyo = 0;
    Settings.Joyo = 1;
}

void CommitSettings() {
    Settings = SettingsDraft;
    JoyoFlag = Settings.Joyo;
}

WORD LookupReadingForm(const char* name) {
    if (!name) return 1;
    for (WORD i = 0; i < kReadingFormCount; ++i) {
        if (std::strcmp(name, ReadingFormNames[i]) == 0) return i;
    }
    return 1;
}
