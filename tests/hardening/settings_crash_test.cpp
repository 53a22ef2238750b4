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
#include "hardening/two_settings.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace {

using namespace hardening_test;

constexpr char kIni[] = "sunaro.ini";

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
