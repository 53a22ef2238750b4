// Starting while another program replaces the settings file again and
// again (a second instance saving its configuration): every start must take
// all of its keys from one version of the file, never some from each.
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace {

constexpr char kIni[] = "sunaro.ini";

// Two versions that differ in every key ReadSettings reads.
const char* const kVersions[2] = {
    "[GeneralSetup]\nFontPath=/fonts/a\nDictPath=/dict/a\nCharSet=Hiragana\nLookCharSet=Kanji\n"
    "FileType=0\nDictDisplayOrder=0\n[IndexSetup]\nSkillLevel=0\nJoyo=1\n"
    "[PopupSetup]\nTime=0\nArea=0\n[Colors]\nNonJoyo=0\nDictEntry=11\nDictYomi=4\nDictTran=8\n",
    "[GeneralSetup]\nFontPath=/fonts/b\nDictPath=/dict/b\nCharSet=Romaji\nLookCharSet=Katakana\n"
    "FileType=1\nDictDisplayOrder=1\n[IndexSetup]\nSkillLevel=3\nJoyo=0\n"
    "[PopupSetup]\nTime=15\nArea=-1\n[Colors]\nNonJoyo=12\nDictEntry=1\nDictYomi=2\nDictTran=13\n",
};

// For each key, 0 or 1 when it holds that version's value, -1 for neither.
std::vector<int> VersionsRead() {
    const bool b = std::strcmp(Settings.FontPath, "/fonts/b") == 0;
    auto which = [](bool first, bool second) { return first ? 0 : second ? 1 : -1; };
    return {
        b                                                 ? 1
        : std::strcmp(Settings.FontPath, "/fonts/a") == 0 ? 0
                                                          : -1,
        which(!std::strcmp(Settings.DictPath, "/dict/a"), !std::strcmp(Settings.DictPath, "/dict/b")),
        which(Settings.CharSet == 1, Settings.CharSet == 3),
        which(Settings.LookCharSet == 0, Settings.LookCharSet == 2),
        which(Settings.FileType == 0, Settings.FileType == 1),
        which(Settings.DictDisplayOrder == 0, Settings.DictDisplayOrder == 1),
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

TEST(TornSettingsRead, EveryStartReadsOneWholeVersion) {
    ScratchFolder folder;
    folder.write("a.ini", kVersions[0]);
    folder.write("b.ini", kVersions[1]);
    folder.write(kIni, kVersions[0]);
    const std::string ini = folder.file(kIni), temp = folder.file("next.ini");

    // Each replacement is a rename, as every writer of the file makes it.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int turn = 0; !stop; turn ^= 1) {
            unlink(temp.c_str());
            if (link(folder.file(turn ? "b.ini" : "a.ini").c_str(), temp.c_str()) == 0)
                rename(temp.c_str(), ini.c_str());
        }
    });
    int mixed = 0, seen[2] = {0, 0};
    for (int start = 0; start < 300; ++start) {
        std::memset(&Settings, 0, sizeof Settings);
        ASSERT_EQ(ReadSettings(kIni), 1);
        std::vector<int> versions = VersionsRead();
        bool whole = true;
        for (int v : versions) whole = whole && v == versions[0] && v >= 0;
        if (whole) ++seen[versions[0]];
        mixed += !whole;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(mixed, 0) << "of 300 starts; whole reads of each version: " << seen[0] << ", " << seen[1];
}

// One reading per start, not one for the whole run: a file edited by hand
// between two starts is read as edited.
TEST(TornSettingsRead, AHandEditIsSeenAtTheNextRead) {
    ScratchFolder folder;
    folder.write(kIni, kVersions[0]);
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.Time, 0);
    folder.write(kIni, kVersions[1]);
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(Settings.Time, 15);
    EXPECT_EQ(VersionsRead(), std::vector<int>(14, 1));
}

}  // namespace
