// The data files' search order: the folder the setting names, the start
// folder, the installed data folder; the first that holds the file as a
// readable regular file gives it, whatever the current folder is.
#include "datafiles/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/kernel/module_path.h"

namespace {

namespace fs = std::filesystem;

// Gives every test a setting folder, a start folder, an install prefix and an unrelated current
// folder, all empty of data files. The module name, start folder and current folder are
// process-wide, so TearDown undoes them.
class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f :
             {"setting", "start", "elsewhere", "prefix/share/sunaro", "prefix/libexec/sunaro"})
            fs::create_directories(folder_.file(f));
        // Only the program's folder exists, not the program; its path alone leads to the installed
        // data. From prefix/libexec/sunaro the tests expect the data in prefix/share/sunaro.
        program_ = folder_.file("prefix/libexec/sunaro/sunaro");
        kernel::SetModuleFileNameForTest(program_.c_str());
        RememberStartFolder(folder_.file("start").c_str());
        previous_ = fs::current_path();
        fs::current_path(folder_.file("elsewhere"));  // as the path browser leaves it
    }
    void TearDown() override {
        fs::current_path(previous_);
        ForgetStartFolder();
        kernel::SetModuleFileNameForTest(nullptr);
    }
    std::string Installed() const { return folder_.file("prefix/share/sunaro"); }

    ScratchFolder folder_;
    std::string program_;
    fs::path previous_;
};

// Each row places copies of the file and names the folder that must win. In the second row the
// setting folder lacks the file while the start and installed folders hold it, so the start folder
// is expected.
TEST_F(DataFiles, FirstFolderOfTheOrderThatHoldsTheFileGivesIt) {
    // Which folders hold sunaro.snr, the setting, and the folder expected.
    struct Case {
        bool inSetting, inStart, inInstalled, inCurrent;
        const char* setting;
        const char* expected;  // "" when no folder holds it
    } cases[] = {
        {true, true, true, false, "setting", "setting"},
        {false, true, true, false, "setting", "start"},
        {false, false, true, false, "setting", "installed"},
        {false, false, true, false, "", "installed"},
        {true, true, true, false, "", "start"},
        {false, false, false, true, "", ""},  // the current folder is not searched
        {false, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        // Clears what the previous row left, so rows do not depend on their order. Removing a file
        // that is not there is no error.
        fs::remove(folder_.file("setting/sunaro.snr"));
        fs::remove(folder_.file("start/sunaro.snr"));
        fs::remove(Installed() + "/sunaro.snr");
        fs::remove(folder_.file("elsewhere/sunaro.snr"));
        if (c.inSetting) folder_.write("setting/sunaro.snr", "x");
        if (c.inStart) folder_.write("start/sunaro.snr", "x");
        if (c.inInstalled) folder_.write("prefix/share/sunaro/sunaro.snr", "x");
        if (c.inCurrent) folder_.write("elsewhere/sunaro.snr", "x");
        // A named setting becomes an absolute path, while an empty one is passed on as an empty
        // string.
        const std::string setting = c.setting[0] ? folder_.file(c.setting) : "";
        const std::string expected = std::string(c.expected) == "installed" ? Installed() + "/sunaro.snr"
                                     : c.expected[0] ? folder_.file(std::string(c.expected) + "/sunaro.snr")
                                                     : "";
        char path[kDataPathSize];
        EXPECT_EQ(FindDataFile(setting.c_str(), kDictionaryFileName, path), expected.empty() ? 0 : 1)
            << c.setting << " -> " << c.expected;
        // `path` is not initialised, so on a miss this also checks that FindDataFile itself leaves
        // an empty string there.
        EXPECT_EQ(std::string(path), expected);
    }
}

TEST_F(DataFiles, ARelativeSettingIsTakenFromTheStartFolder) {
    fs::create_directories(folder_.file("start/mine"));
    folder_.write("start/mine/lujis16.fnt", "x");
    // A decoy: resolving "mine" against the current folder would find this copy instead.
    folder_.write("elsewhere/mine/lujis16.fnt", "x");
    char path[kDataPathSize];
    ASSERT_EQ(FindDataFile("mine", kGlyphFileName, path), 1);
    EXPECT_EQ(std::string(path), folder_.file("start/mine/lujis16.fnt"));
}

// The two folders searched first hold the right name as the wrong kind of thing, so the search
// must pass over both and reach the installed file.
TEST_F(DataFiles, OnlyAReadableRegularFileCounts) {
    folder_.write("prefix/share/sunaro/sunaro.snr", "x");
    fs::create_directories(folder_.file("setting/sunaro.snr"));  // a folder
    // Opening a FIFO for reading normally blocks until a writer comes, so a search that opened it
    // before checking its type could hang here.
    ASSERT_EQ(mkfifo(folder_.file("start/sunaro.snr").c_str(), 0600), 0);
    char path[kDataPathSize];
    ASSERT_EQ(FindDataFile(folder_.file("setting").c_str(), kDictionaryFileName, path), 1);
    EXPECT_EQ(std::string(path), Installed() + "/sunaro.snr");
}

TEST_F(DataFiles, TheMessageNamesEachFolderOnceInOrder) {
    char text[3 * kDataPathSize];
    DescribeDataFolders(folder_.file("setting").c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text),
              folder_.file("setting") + ", " + folder_.file("start") + " or " + Installed());
    // Without a setting, the list must start at the start folder, with no empty name or stray
    // comma.
    DescribeDataFolders("", text, sizeof text);
    EXPECT_EQ(std::string(text), folder_.file("start") + " or " + Installed());
    // Here the setting and the start folder are the same, and the folder must be named once.
    DescribeDataFolders(folder_.file("start").c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text), folder_.file("start") + " or " + Installed());
}

TEST_F(DataFiles, WithoutARememberedStartFolderTheCurrentFolderIsTheStart) {
    // Undoes the start folder that SetUp remembered, leaving "elsewhere", the current folder, to
    // stand in for it.
    ForgetStartFolder();
    folder_.write("elsewhere/sunaro.snr", "x");
    char path[kDataPathSize];
    ASSERT_EQ(FindDataFile("", kDictionaryFileName, path), 1);
    // Compared with current_path() and not folder_'s spelling, since the two can differ when the
    // scratch path goes through a symbolic link.
    EXPECT_EQ(fs::path(path), fs::current_path() / "sunaro.snr");
}

}  // namespace
