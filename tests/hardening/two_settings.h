// Two known sets of settings that differ in every key WriteSettings writes,
// for the tests that race writers and readers: set a set, write it, and
// tell from what is read which set each key came from.
#pragma once

#include <cstring>
#include <vector>

#include "settings/settings.h"

namespace hardening_test {

struct KeyValues {
    const char* line;  // the key's line up to and including '='
    const char* values[2];
};

// The file WriteSettings makes, in order; the values of set 0 and set 1.
inline const KeyValues kLayout[] = {
    {"[GeneralSetup]", {nullptr, nullptr}},
    {"FontPath=", {"/fonts/a", "/usr/share/fonts/sunaro-second-set"}},
    {"DictPath=", {"/dict/a", "/home/learner/dictionaries/second"}},
    {"CharSet=", {"Hiragana", "Romaji"}},
    {"LookCharSet=", {"Kanji", "Katakana"}},
    {"", {nullptr, nullptr}},
    {"[IndexSetup]", {nullptr, nullptr}},
    {"SkillLevel=", {"0", "3"}},
    {"Joyo=", {"1", "0"}},
    {"", {nullptr, nullptr}},
    {"[PopupSetup]", {nullptr, nullptr}},
    {"Time=", {"0", "15"}},
    {"Area=", {"0", "-1"}},
    {"", {nullptr, nullptr}},
    {"[Colors]", {nullptr, nullptr}},
    {"NonJoyo=", {"0", "12"}},
    {"DictEntry=", {"11", "1"}},
    {"DictYomi=", {"4", "2"}},
    {"DictTran=", {"8", "13"}},
};

inline void SetSettings(int set) {
    std::memset(&Settings, 0, sizeof Settings);
    std::strcpy(Settings.FontPath, kLayout[1].values[set]);
    std::strcpy(Settings.DictPath, kLayout[2].values[set]);
    Settings.CharSet = set ? 3 : 1;
    Settings.LookCharSet = set ? 2 : 0;
    Settings.SkillLevel = set ? 3 : 0;
    Settings.Joyo = set ? 0 : 1;
    Settings.Time = set ? 15 : 0;
    Settings.Area = set ? -1 : 0;
    Settings.NonJoyo = set ? 12 : 0;
    Settings.DictEntry = set ? 1 : 11;
    Settings.DictYomi = set ? 2 : 4;
    Settings.DictTran = set ? 13 : 8;
}

// Which set each field of Settings came from; -1 for a value of neither.
inline std::vector<int> SetsRead() {
    auto which = [](bool first, bool second) { return first ? 0 : second ? 1 : -1; };
    return {
        which(!std::strcmp(Settings.FontPath, kLayout[1].values[0]),
              !std::strcmp(Settings.FontPath, kLayout[1].values[1])),
        which(!std::strcmp(Settings.DictPath, kLayout[2].values[0]),
              !std::strcmp(Settings.DictPath, kLayout[2].values[1])),
        which(Settings.CharSet == 1, Settings.CharSet == 3),
        which(Settings.LookCharSet == 0, Settings.LookCharSet == 2),
        which(Settings.SkillLevel == 0, Settings.SkillLevel == 3),
        which(Settings.Joyo == 1, Settings.Joyo == 0),
        which(Settings.Time == 0, Settings.Time == 15),
        which(Settings.Area == 0, Settings.Area == -1),
        which(Settings.NonJoyo == 0, Settings.NonJoyo == 12),
        which(Settings.DictEntry == 11, Settings.DictEntry == 1),
        which(Settings.DictYomi == 4, Settings.DictYomi == 2),
        which(Settings.DictTran == 8, Settings.DictTran == 13),
    };
}

}  // namespace hardening_test
