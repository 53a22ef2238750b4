// The sunaro executable itself: a snapshot in a folder with the program's
// data writes a PNG of the screen with a popup on it; without the data it
// says what is missing and fails; bad options fail with a usage error; a
// second start on one display stops at once; --autostart writes the login
// entry.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "kernel/scratch_folder.h"
#include "platform/image/png_file.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string output;  // stdout and stderr together
};

Outcome RunProgram(const std::string& folder, const std::string& arguments,
                   const std::string& program = SUNARO_EXECUTABLE) {
    const std::string command = "cd '" + folder + "' && '" + program + "' " + arguments + " 2>&1";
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

// The generator is seeded from the system's clock at each start, so a few
// starts, even milliseconds apart, do not all show the same word of the
// default dictionary.
TEST_F(Executable, SnapshotsOfSeveralStartsShowDifferentWords) {
    fs::copy_file(SUNARO_BUILD_DATA "/sunaro.snr", folder_.file("sunaro.snr"));
    fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", folder_.file("lujis16.fnt"));
    std::set<std::vector<gdi::Pixel>> pictures;
    for (int run = 0; run < 6; ++run) {
        Outcome out = RunProgram(folder_.path(), "--snapshot shot.png");
        ASSERT_EQ(out.code, 0) << out.output;
        gdi::Surface shot;
        ASSERT_TRUE(image::ReadPng(folder_.file("shot.png"), shot));
        pictures.insert(std::vector<gdi::Pixel>(shot.pixels().begin(), shot.pixels().end()));
    }
    EXPECT_GT(pictures.size(), 1u) << "six starts showed the same word";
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

// A data file that is there but no better than a missing one says so at
// start as a missing one does: an empty or cut-short glyph file, a
// dictionary that is empty or holds lines that are no entry. So "no popup
// opened (see above)" always has its reason above it.
TEST_F(Executable, StartUpLinesForDataFilesThatShowNothing) {
    const std::string good = "\xA4\xCF\xA4\xA4 /(int) yes/\n";  // はい, in EUC-JP
    constexpr long kWhole = -1;                                 // the build's glyph file
    struct Case {
        const char* name;
        std::string dictionary;
        long glyphBytes;
        const char* said;  // what the start says, after the file's path
        bool noPopup;      // no line can give one
    } cases[] = {
        {"empty dictionary", "", kWhole, "sunaro.snr is empty: no popup will open", true},
        {"lines that are no entry", "hello world\nno reading /here/\n", kWhole,
         "sunaro.snr is an entry a popup can show", true},
        {"a blank line among entries", good + "\n" + good, kWhole,
         "sunaro.snr is no entry a popup can show: no popup opens for it", false},
        {"empty glyph file", good, 0, "lujis16.fnt is empty: Japanese text stays blank", false},
        {"glyph file cut short", good, 1000, "lujis16.fnt is cut short, with 31 of the 7990 glyphs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder_.write("sunaro.snr", c.dictionary);
        fs::remove(folder_.file("lujis16.fnt"));
        if (c.glyphBytes == kWhole) {
            fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", folder_.file("lujis16.fnt"));
        } else {
            folder_.write("lujis16.fnt", std::string(static_cast<std::size_t>(c.glyphBytes), '\0'));
        }
        Outcome out = RunProgram(folder_.path(), "--snapshot shot.png");
        const auto said = out.output.find(c.said);
        EXPECT_NE(said, std::string::npos) << out.output;
        if (!c.noPopup) continue;
        EXPECT_EQ(out.code, 1);
        EXPECT_LT(said, out.output.find("no popup opened (see above)")) << out.output;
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
    EXPECT_NE(help.output.find("--autostart on|off"), std::string::npos);
    for (const char* arguments : {"--autostart", "--autostart maybe", "--autostart on --snapshot x.png"}) {
        Outcome out = RunProgram(folder_.path(), arguments);
        EXPECT_EQ(out.code, 2) << arguments << ": " << out.output;
    }
}

// A second start on a display where Sunaro runs says so and leaves at once,
// before it reaches the display; a snapshot is never kept from running.
TEST_F(Executable, ASecondStartOnTheSameDisplaySaysItIsAlreadyRunning) {
    fs::create_directory(folder_.file("run"));
    fs::permissions(folder_.file("run"), fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder_.file("run").c_str(), 1);
    fs::copy_file(SUNARO_SHARED_DATA "/dictionary/sample.snr", folder_.file("sunaro.snr"));
    fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", folder_.file("lujis16.fnt"));

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The first instance, as far as the lock goes: it holds the lock of display :4242, screen 0.
        close(ready[0]);
        int fd = open(folder_.file("run/sunaro-_4242.0.lock").c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], "y", 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char taken = 'n';
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);

    // The same server and screen however DISPLAY spells them; another screen
    // is another desktop (and here no server answers for it).
    for (const char* same : {":4242.0", ":4242", ":04242", ":+4242", "unix:4242", "unix:04242.0"}) {
        setenv("DISPLAY", same, 1);
        Outcome second = RunProgram(folder_.path(), "");
        EXPECT_EQ(second.code, 0) << same;
        EXPECT_EQ(second.output, "Sunaro is already running\n") << same;
    }
    setenv("DISPLAY", ":4242.1", 1);
    Outcome otherScreen = RunProgram(folder_.path(), "");
    EXPECT_EQ(otherScreen.output.find("already running"), std::string::npos) << otherScreen.output;
    Outcome snapshot = RunProgram(folder_.path(), "--snapshot shot.png");
    EXPECT_EQ(snapshot.code, 0) << snapshot.output;

    // Killed, the first instance leaves its lock file but no lock.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    int fd = open(folder_.file("run/sunaro-_4242.0.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    close(fd);
    unsetenv("DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
}

// --autostart on|off, run from an installed copy: the entry names the
// launcher beside the program's folder, and off removes it again.
// The layout cmake --install makes under `prefix`; the program's path.
std::string InstallUnder(const std::string& prefix) {
    fs::create_directories(prefix + "/libexec/sunaro");
    fs::create_directories(prefix + "/bin");
    fs::copy_file(SUNARO_EXECUTABLE, prefix + "/libexec/sunaro/sunaro");
    std::ofstream(prefix + "/bin/sunaro") << "#!/bin/sh\n";
    fs::permissions(prefix + "/bin/sunaro", fs::perms::owner_all);
    return prefix + "/libexec/sunaro/sunaro";
}

TEST_F(Executable, AutostartWritesAndRemovesTheLoginEntry) {
    const std::string prefix = folder_.file("prefix");
    const std::string installed = InstallUnder(prefix);
    const std::string entry = folder_.file("config/autostart/sunaro.desktop");
    setenv("XDG_CONFIG_HOME", folder_.file("config").c_str(), 1);

    Outcome on = RunProgram(folder_.path(), "--autostart on", installed);
    EXPECT_EQ(on.code, 0) << on.output;
    EXPECT_NE(on.output.find("will start at login"), std::string::npos) << on.output;
    std::ifstream in(entry);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\nTryExec=" + prefix + "/bin/sunaro\nExec=" + prefix + "/bin/sunaro\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(RunProgram(folder_.path(), "--autostart on", installed).code, 0) << "on twice";

    Outcome off = RunProgram(folder_.path(), "--autostart off", installed);
    EXPECT_EQ(off.code, 0) << off.output;
    EXPECT_FALSE(fs::exists(entry));
    off = RunProgram(folder_.path(), "--autostart off", installed);
    EXPECT_EQ(off.code, 0) << off.output;
    EXPECT_NE(off.output.find("was not set to start at login"), std::string::npos) << off.output;

    // The build's own program has no launcher to start.
    Outcome built = RunProgram(folder_.path(), "--autostart on");
    EXPECT_EQ(built.code, 1) << built.output;
    EXPECT_NE(built.output.find("not an installed Sunaro"), std::string::npos) << built.output;
    EXPECT_FALSE(fs::exists(entry));

    // A prefix no desktop could start from is refused before anything is made.
    fs::remove_all(folder_.file("config"));
    Outcome percent = RunProgram(folder_.path(), "--autostart on", InstallUnder(folder_.file("100%")));
    EXPECT_EQ(percent.code, 1) << percent.output;
    EXPECT_NE(percent.output.find("holds a '%'"), std::string::npos) << percent.output;
    EXPECT_EQ(percent.output.find("will start"), std::string::npos) << percent.output;
    EXPECT_FALSE(fs::exists(folder_.file("config"))) << "the refusal made the autostart folder";
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
