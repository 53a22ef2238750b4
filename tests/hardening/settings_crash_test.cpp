// Killing the program while it writes its settings. A child process writes
// two known sets of settings in turn, as fast as it can, and is killed with
// SIGKILL at a random moment; after every kill the file must still be a
// whole settings file: every key present once, in its section and order,
// holding one of its two values, all from the same set (a whole write is one
// replacement of the file), and the program must read it and write it again.
// The temporary files of killed writers are swept by the next write.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace {

constexpr char kIni[] = "sunaro.ini";

struct KeyValues {
    const char* line;  // the key's line up to and including '='
    const char* values[2];
};

// The file WriteSettings makes, in order; the values of set 0 and set 1.
const KeyValues kLayout[] = {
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

void SetSettings(int set) {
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
std::vector<int> SetsRead() {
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

// Empty when the text is a whole settings file whose every key holds one
// of its two values; otherwise what is wrong with it.
std::string LayoutFault(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    for (const KeyValues& k : kLayout) {
        if (!std::getline(in, line)) return std::string("ends before \"") + k.line + "\"";
        if (!k.values[0]) {
            if (line != k.line) return "\"" + line + "\" where \"" + k.line + "\" belongs";
            continue;
        }
        std::string key = k.line;
        if (line != key + k.values[0] && line != key + k.values[1])
            return "torn or unknown line \"" + line + "\"";
    }
    if (std::getline(in, line)) return "more after the last key: \"" + line + "\"";
    if (text.empty() || text.back() != '\n') return "no line end after the last key";
    return {};
}

std::vector<std::string> TemporaryFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name != kIni) names.push_back(name);
    }
    return names;
}

// The writer: both sets in turn, until killed (or, should the test itself
// die, until its parent is gone).
[[noreturn]] void WriteUntilKilled(int firstSet) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int i = 0; i < 1000000; ++i) {
        SetSettings((firstSet + i) % 2);
        WriteSettings(kIni);
    }
    _exit(0);
}

TEST(SettingsCrashSafety, KilledWriterLeavesAWholeFileOfKnownValues) {
    ScratchFolder folder;
    SetSettings(0);
    ASSERT_EQ(WriteSettings(kIni), 1);
    ASSERT_EQ(LayoutFault(folder.read(kIni)), "");

    // Kills fall anywhere in up to two whole WriteSettings calls.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        SetSettings(i % 2);
        WriteSettings(kIni);
    }
    auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
    std::mt19937 random(20240521);
    std::uniform_int_distribution<long> delay(0, 2 * oneWrite.count() + 200);

    constexpr int kRounds = 1000;
    int mixedRounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteUntilKilled(round % 2);
        long wait = delay(random);
        timespec pause{wait / 1000000, wait % 1000000 * 1000};
        nanosleep(&pause, nullptr);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_EQ(LayoutFault(folder.read(kIni)), "");
        std::memset(&Settings, 0, sizeof Settings);
        ASSERT_EQ(ReadSettings(kIni), 1);
        std::vector<int> sets = SetsRead();
        for (int set : sets) ASSERT_NE(set, -1);
        if (std::count(sets.begin(), sets.end(), sets[0]) != static_cast<long>(sets.size())) ++mixedRounds;
        ASSERT_EQ(mixedRounds, 0) << "the file holds keys of both sets";
    }

    // A temporary file left by a killed write is never taken for the
    // settings, and the next write goes through beside it.
    std::vector<std::string> leftovers = TemporaryFiles(folder.path());
    for (const std::string& name : leftovers) EXPECT_EQ(name.rfind(".sunaro.ini.tmp", 0), 0u) << name;
    SetSettings(1);
    EXPECT_EQ(WriteSettings(kIni), 1);
    std::memset(&Settings, 0, sizeof Settings);
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(SetsRead(), std::vector<int>(12, 1));
    EXPECT_EQ(TemporaryFiles(folder.path()), std::vector<std::string>{});

    std::cout << "[ rounds   ] " << kRounds << " kills, one write taking about " << oneWrite.count()
              << " us; " << mixedRounds << " left keys of both sets; " << leftovers.size()
              << " temporary files left behind\n";
}

}  // namespace
