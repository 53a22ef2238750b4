// The autostart entry: where it goes, how the launcher's path stands in its
// Exec line whatever characters the path holds, and which launcher it is.
#include "app/autostart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/scratch_folder.h"

namespace {

// Checks the login entry as text, its path under the config home, and the choice of launcher from
// the program's own location. The helper cuts the Exec value out of an entry for the quoting test;
// the other tests work on the environment and on a scratch folder.
std::string ExecLine(const std::string& text) {
    std::size_t at = text.find("\nExec=");
    // The marker is six characters long, and the search from at + 1 skips its own leading line
    // break. For "A\nExec=xy\n", at is 1 and the next break is at 9, so 9 - 1 - 6 = 2 characters
    // remain: "xy".
    return at == std::string::npos ? "" : text.substr(at + 6, text.find('\n', at + 1) - at - 6);
}

TEST(Autostart, ExecQuotesTheLauncherSoEveryPathStandsForItself) {
    // Two escapes stack up: quoting turns $ into \$, then the entry file's string rule doubles
    // that backslash. A single backslash therefore ends as four, while % is doubled because it
    // starts a field code.
    const struct {
        std::string launcher;
        std::string exec;
    } cases[] = {
        {"/usr/bin/sunaro", R"("/usr/bin/sunaro")"},
        {"/home/a b/bin/sunaro", R"("/home/a b/bin/sunaro")"},
        {"/opt/100%/bin/sunaro", R"("/opt/100%%/bin/sunaro")"},
        {"/x/$HOME/`id`/\"q\"/bin/sunaro", R"("/x/\\$HOME/\\`id\\`/\\"q\\"/bin/sunaro")"},
        {"/x/back\\slash/bin/sunaro", R"("/x/back\\\\slash/bin/sunaro")"},
    };
    for (const auto& c : cases) {
        const std::string text = AutostartEntryText(c.launcher);
        EXPECT_EQ(ExecLine(text), c.exec) << c.launcher;
        EXPECT_TRUE(text.starts_with("[Desktop Entry]\nType=Application\nName=Sunaro\n")) << text;
    }
    EXPECT_EQ(AutostartEntryText("/a\nb/bin/sunaro"), "") << "a line break would end the Exec line";
}

TEST(Autostart, TheEntryLiesInTheConfigHomeAndARelativeOneIsIgnored) {
    const char* savedConfig = getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the text getenv pointed to; afterwards the
    // pointer serves only as a was-it-set flag.
    const std::string saved = savedConfig ? savedConfig : "";
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(AutostartEntryPath(), "/somewhere/config/autostart/sunaro.desktop");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(AutostartEntryPath(), home + "/.config/autostart/sunaro.desktop");
    savedConfig ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

TEST(Autostart, TheLauncherIsTheOneOfTheProgramsPrefix) {
    ScratchFolder folder;
    namespace fs = std::filesystem;
    const std::string prefix = folder.file("prefix");
    const std::string program = prefix + "/" + kInstalledProgramFolder + "/sunaro";
    const std::string launcher = prefix + "/" + kInstalledLauncherFolder + "/sunaro";
    fs::create_directories(fs::path(program).parent_path());
    fs::create_directories(fs::path(launcher).parent_path());
    std::string why;
    EXPECT_EQ(InstalledLauncher(program, &why), "");
    EXPECT_NE(why.find("launcher " + launcher + " is missing"), std::string::npos) << why;

    std::ofstream(launcher) << "#!/bin/sh\n";
    // A file made by a stream has no execute permission, so it is added here.
    fs::permissions(launcher, fs::perms::owner_all);
    EXPECT_EQ(InstalledLauncher(program, &why), launcher);
    // The launcher exists by now, so only the program's place outside the installed folder can
    // cause this refusal.
    EXPECT_EQ(InstalledLauncher(prefix + "/build/src/app/sunaro", &why), "");
    EXPECT_NE(why.find("is not an installed Sunaro"), std::string::npos) << why;
}

}  // namespace
