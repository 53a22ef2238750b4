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
#include "hardening/two_settings.h"
#include "kernel/scratch_folder.h"
#include "settings/settings.h"

namespace {

using namespace hardening_test;

constexpr char kIni[] = "sunaro.ini";

// The two sets as files beside the settings file, and set 0 as that file.
void WriteBothSets(const ScratchFolder& folder) {
    for (int set : {0, 1}) {
        SetSettings(set);
        ASSERT_EQ(WriteSettings(set ? "b.ini" : "a.ini"), 1);
    }
    folder.write(kIni, folder.read("a.ini"));
}

TEST(TornSettingsRead, EveryStartReadsOneWholeVersion) {
    ScratchFolder folder;
    WriteBothSets(folder);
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
        std::vector<int> sets = SetsRead();
        bool whole = true;
        for (int set : sets) whole = whole && set == sets[0] && set >= 0;
        if (whole) ++seen[sets[0]];
        mixed += !whole;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(mixed, 0) << "of 300 starts; whole reads of each set: " << seen[0] << ", " << seen[1];
}

// One reading per start, not one for the whole run: a file edited by hand
// between two starts is read as edited.
TEST(TornSettingsRead, AHandEditIsSeenAtTheNextRead) {
    ScratchFolder folder;
    WriteBothSets(folder);
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(SetsRead(), std::vector<int>(12, 0));
    folder.write(kIni, folder.read("b.ini"));
    ASSERT_EQ(ReadSettings(kIni), 1);
    EXPECT_EQ(SetsRead(), std::vector<int>(12, 1));
}

}  // namespace
