// The sunaro executable itself: a snapshot in a folder with the program's
// data writes a PNG of the screen with a popup on it; without the data it
// says what is missing and fails; bad options fail with a usage error.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/image/png_file.h"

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
    ASSERT_TRUE(image::ReadPng(folder_.file("shot.png"), shot));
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

// The start-up lines name a data file only when the file the program will
// use is missing: a FontPath or DictPath leading to a good file counts, and
// --start-folder stands for the current folder.
TEST_F(Executable, StartUpLinesOnlyForDataReallyMissing) {
    fs::create_directories(folder_.file("data"));
    fs::create_directories(folder_.file("work"));
    fs::copy_file(SUNARO_SHARED_DATA "/dictionary/sample.snr", folder_.file("data/sunaro.snr"));
    fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", folder_.file("data/lujis16.fnt"));
    const std::string data = folder_.file("data");
    struct Case {
        std::string settings;  // sunaro.ini's [GeneralSetup] lines
        std::string arguments;
        bool dictionaryLine, glyphLine;
    } cases[] = {
        {"", "", true, true},
        {"FontPath=" + data + "\n", "", true, false},
        {"FontPath=" + data + "\nDictPath=" + data + "\n", "", false, false},
        {"", "--start-folder " + data, false, false},
        {"FontPath=" + folder_.file("work") + "\n", "--start-folder " + data, false, false},
    };
    for (const Case& c : cases) {
        folder_.write("sunaro.ini", "[GeneralSetup]\n" + c.settings);
        fs::remove(folder_.file("work/shot.png"));
        Outcome out = RunProgram(folder_.file("work"), c.arguments + " --snapshot shot.png");
        const bool opened = !c.dictionaryLine;
        EXPECT_EQ(out.code, opened ? 0 : 1) << c.settings << c.arguments << ": " << out.output;
        EXPECT_EQ(out.output.find("no readable sunaro.snr in ") != std::string::npos, c.dictionaryLine)
            << c.settings << c.arguments << ": " << out.output;
        EXPECT_EQ(out.output.find("no readable lujis16.fnt in ") != std::string::npos, c.glyphLine)
            << c.settings << c.arguments << ": " << out.output;
        // The picture is written where the command was run.
        EXPECT_TRUE(fs::exists(folder_.file("work/shot.png"))) << c.arguments;
    }
}

TEST_F(Executable, BadOptionsAreUsageErrors) {
    for (const char* arguments : {"--bogus", "--snapshot", "--snapshot x.png --screen 10x10",
                                  "--snapshot x.png --screen wide", "--screen 800x600", "--start-folder"}) {
        Outcome out = RunProgram(folder_.path(), arguments);
        EXPECT_EQ(out.code, 2) << arguments << ": " << out.output;
        EXPECT_EQ(out.output.rfind("sunaro: ", 0), 0u) << arguments << ": " << out.output;
    }
    Outcome help = RunProgram(folder_.path(), "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--snapshot"), std::string::npos);
}

}  // namespace
