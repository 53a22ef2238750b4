// The autostart entry: where it goes, how the launcher's path stands in its
// TryExec and Exec lines whatever characters the path holds, the check of
// the entry as a desktop reads it, and which launcher it is.
#include "app/autostart.h"
#include "desktop_entry/desktop_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/scratch_folder.h"

namespace {

// Returns the value on the first line that begins with `key=`, or "" when there is none. The
// leading line break in the search keeps "Exec" from matching inside "TryExec=", and also means
// that a key on the very first line of the text is not found.
std::string Line(const std::string& text, const std::string& key) {
    std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "";
    // Steps over the line break, the key and the equals sign: for "Exec" that is 4 + 2 = 6
    // characters.
    at += key.size() + 2;
    // On a last line without a line break, find gives npos; the count is then huge and substr
    // stops at the end of the text.
    return text.substr(at, text.find('\n', at) - at);
}

// desktop-file-validate's word on `text`: empty when it says nothing.
std::string DesktopFileValidate(const std::string& text) {
    ScratchFolder folder;
    const std::string path = folder.file("sunaro.desktop");
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the validator opens the file.
    std::ofstream(path, std::ios::binary) << text;
    // popen hands over standard output only, so standard error is joined to it to catch messages
    // sent to either.
    const std::string command = "desktop-file-validate '" + path + "' 2>&1";
    std::string said;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, n);
        // A failing exit status without any output still has to give a non-empty answer, because
        // the caller takes "" as approval.
        if (pclose(pipe) != 0 && said.empty()) said = "failed";
    }
    return said;
}

// Every path stands for itself in TryExec and Exec, as the Desktop Entry
// rules escape and quote it, and both our check and desktop-file-validate
// take the entry; what no desktop could start is refused with the reason.
TEST(Autostart, TheLaunchersPathIsEscapedOrRefused) {
    // Exec goes through two layers, quoting and then the escaping of string values, while TryExec
    // goes through the second only. A backslash in the path thus becomes two and then four in
    // Exec, but just two in TryExec; a dollar sign gets two backslashes in Exec and none in
    // TryExec.
    const struct {
        std::string launcher;
        std::string exec;     // empty: refused
        std::string tryExec;  // or the reason's words when refused
    } cases[] = {
        {"/usr/bin/sunaro", "/usr/bin/sunaro", "/usr/bin/sunaro"},
        {"/home/a b/bin/sunaro", R"("/home/a b/bin/sunaro")", "/home/a b/bin/sunaro"},
        {"/x/$HOME/`id`/\"q\"/'s'/bin/sunaro", R"("/x/\\$HOME/\\`id\\`/\\"q\\"/'s'/bin/sunaro")",
         "/x/$HOME/`id`/\"q\"/'s'/bin/sunaro"},
        {"/x/back\\slash/bin/sunaro", R"("/x/back\\\\slash/bin/sunaro")", R"(/x/back\\slash/bin/sunaro)"},
        {"/x/a\tb/bin/sunaro", R"("/x/a\tb/bin/sunaro")", R"(/x/a\tb/bin/sunaro)"},
        {"/x/a\nb/bin/sunaro", R"("/x/a\nb/bin/sunaro")", R"(/x/a\nb/bin/sunaro)"},
        {"/home/\xe5\xad\xa6\xe7\x94\x9f/bin/sunaro", "/home/\xe5\xad\xa6\xe7\x94\x9f/bin/sunaro",
         "/home/\xe5\xad\xa6\xe7\x94\x9f/bin/sunaro"},
        {"/opt/100%/bin/sunaro", "", "a '%'"},
        {"/x/\xff/bin/sunaro", "", "not UTF-8"},
        {"/x/\xc0\xaf/bin/sunaro", "", "not UTF-8"},
        {"/x/\x1b[1m/bin/sunaro", "", "a control character"},
    };
    // The validator is optional: where the shell does not find it, the rows are still held against
    // the expected lines and EntryProblem.
    const bool validator = std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0;
    for (const auto& c : cases) {
        std::string why;
        const std::string text = AutostartEntryText(c.launcher, &why);
        if (c.exec.empty()) {
            EXPECT_EQ(text, "") << c.launcher;
            EXPECT_NE(why.find(c.tryExec), std::string::npos) << c.launcher << ": " << why;
            continue;
        }
        EXPECT_EQ(Line(text, "Exec"), c.exec) << c.launcher;
        EXPECT_EQ(Line(text, "TryExec"), c.tryExec) << c.launcher;
        EXPECT_EQ(desktop_entry::EntryProblem(text, c.launcher), "") << c.launcher;
        if (validator) {
            EXPECT_EQ(DesktopFileValidate(text), "") << c.launcher;
        }
    }
}

// The check reads an entry as a desktop would: each fault a table row.
TEST(Autostart, TheCheckFindsABrokenEntry) {
    const std::string launcher = "/p q/bin/sunaro";
    const std::string good = AutostartEntryText(launcher);
    // Most rows below are this entry with one change, so the test stops here if the unchanged
    // entry already has a problem.
    ASSERT_EQ(desktop_entry::EntryProblem(good, launcher), "");
    // Swaps the whole line of a key, or removes it when the value is empty. The search includes
    // the old value: "Exec=" also occurs within the TryExec line, but only the real Exec line goes
    // on with a quote. A key that the good entry lacks would make replace throw.
    auto with = [&](const std::string& key, const std::string& value) {
        const std::string old = key + "=" + Line(good, key) + "\n";
        std::string text = good;
        return text.replace(text.find(old), old.size(), value.empty() ? "" : key + "=" + value + "\n");
    };
    // Values here are raw file text. `\s` is the escape for a space, so `/p\sq` splits into two
    // words just as the plain space does, and `\sunaro` in quotes names " unaro", another path.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "[Desktop Entry]"},
        {good.substr(0, good.size() - 1), "line break"},
        {good + "Exec=\"/p q/bin/sunaro\"\n", "twice"},
        {good + "bad line\n", "neither a key"},
        {good + "Comment=\xff\n", "not UTF-8"},
        {with("Type", "Link"), "Type=Application"},
        {with("Name", ""), "no Name"},
        {with("TryExec", "/p q/bin/other"), "TryExec"},
        {with("Exec", "/p q/bin/sunaro"), "does not start"},
        {with("Exec", "/p\\sq/bin/sunaro"), "does not start"},
        {with("Exec", "\"/p q/bin/sunaro"), "unclosed quote"},
        {with("Exec", "\"/p q/bin/sunaro\" %f"), "field code"},
        {with("Exec", "/p;q/bin/sunaro"), "reserved character"},
        {with("Exec", R"("/p q/bin/\\sunaro")"), "quotes nothing"},
        {with("Exec", R"("/p q/bin/\sunaro")"), "does not start"},
        {with("TryExec", R"(/p q/bin/\xsunaro)"), "unknown escape"},
    };
    for (const auto& c : cases) {
        const std::string problem = desktop_entry::EntryProblem(c.text, launcher);
        EXPECT_NE(problem, "") << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
    }
}

TEST(Autostart, TheEntryLiesInTheConfigHomeAndARelativeOneIsIgnored) {
    const char* savedConfig = getenv("XDG_CONFIG_HOME");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Later the
    // pointer is only tested for null, to tell an unset variable from an empty one.
    const std::string saved = savedConfig ? savedConfig : "";
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(AutostartEntryPath(), "/somewhere/config/autostart/sunaro.desktop");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(AutostartEntryPath(), home + "/.config/autostart/sunaro.desktop");
    // The environment belongs to the whole process, so the old state is put back for other tests.
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    savedConfig ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

TEST(Autostart, TheLauncherIsTheOneOfTheProgramsPrefix) {
    ScratchFolder folder;
    namespace fs = std::filesystem;
    const std::string prefix = folder.file("prefix");
    const std::string program = prefix + "/" + kInstalledProgramFolder + "/sunaro";
    const std::string launcher = prefix + "/" + kInstalledLauncherFolder + "/sunaro";
    // Only the folders are made; the program file itself never exists, so the launcher has to be
    // found from the program's path alone.
    fs::create_directories(fs::path(program).parent_path());
    fs::create_directories(fs::path(launcher).parent_path());
    std::string why;
    // Runs before the launcher is written, so its folder exists and just the file is absent.
    EXPECT_EQ(InstalledLauncher(program, &why), "");
    EXPECT_NE(why.find("launcher " + launcher + " is missing"), std::string::npos) << why;

    std::ofstream(launcher) << "#!/bin/sh\n";
    fs::permissions(launcher, fs::perms::owner_all);
    EXPECT_EQ(InstalledLauncher(program, &why), launcher);
    // The launcher exists by now, yet a program outside the installed folder of the same prefix
    // gets none, and for a different reason than before.
    EXPECT_EQ(InstalledLauncher(prefix + "/build/src/app/sunaro", &why), "");
    EXPECT_NE(why.find("is not an installed Sunaro"), std::string::npos) << why;
}

}  // namespace
