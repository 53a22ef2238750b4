// The sunaro executable itself: a snapshot in a folder with the program's
// data writes a PNG of the screen with a popup on it; without the data it
// says what is missing and fails; bad options fail with a usage error.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/gdi/png_file.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string output;  // stdout and stderr together
};

Outcome RunProgram(const std::string& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder + "' && '" SUNARO_EXECUTABLE "' " + arguments + " 2>&1";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.output.append(buffer, n);
    int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class Executable : public ::testing::Test {
protected:
    ScratchFolder folder_;  // also the Windows directory of the runs
};

TEST_F(Executable, SnapshotInAFolderWithDataWritesThePicture) {
    fs::copy_file(SUNARO_SHARED_DATA "/dictionary/sample.snr", folder_.file("sunaro.snr"));
    fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", folder_.file("lujis16.fnt"));
    Outcome out = RunProgram(folder_.path(), "--snapshot shot.png --screen 800x600");
    EXPECT_EQ(out.code, 0) << out.output;
    gdi::Surface shot;
    ASSERT_TRUE(gdi::ReadPng(folder_.file("shot.png"), shot));
    EXPECT_EQ(shot.width(), 800);
    EXPECT_EQ(shot.height(), 600);
    // A fresh settings file puts the popup in the top right corner: its frame
    // covers the desktop there.
    EXPECT_NE(shot.at(800 - 20, 40), shot.at(400, 300));
}

TEST_F(Executable, SnapshotWithoutDataSaysWhatIsMissing) {
    Outcome out = RunProgram(folder_.path(), "--snapshot shot.png");
    EXPECT_EQ(out.code, 1);
    EXPECT_NE(out.output.find("sunaro.snr"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("no popup"), std::string::npos) << out.output;
}

TEST_F(Executable, BadOptionsAreUsageErrors) {
    for (const char* arguments : {"--bogus", "--snapshot", "--snapshot x.png --screen 10x10",
                                  "--snapshot x.png --screen wide", "--screen 800x600"}) {
        Outcome out = RunProgram(folder_.path(), arguments);
        EXPECT_EQ(out.code, 2) << arguments << ": " << out.output;
        EXPECT_EQ(out.output.rfind("sunaro: ", 0), 0u) << arguments << ": " << out.output;
    }
    Outcome help = RunProgram(folder_.path(), "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--snapshot"), std::string::npos);
}

}  // namespace
