/*
 * Turns starting at login on or off by writing or removing one desktop entry. RunAutostartCommand
 * drives the rest: it gets the entry's path, checks the folder, and for "on" derives the launcher
 * from the running program's own path, builds the whole text and only then replaces the file. The
 * helpers report failure as an empty string, some with a reason in `why`, and Fail turns that into
 * a line on stderr and exit status 1.
 */
#include "app/autostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/kernel/atomic_file.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/private_folder.h"

#ifndef SUNARO_PROGRAM_DIR
// Relative to the install prefix, with no slash at either end: InstalledLauncher adds the
// separators itself.
#define SUNARO_PROGRAM_DIR "libexec/sunaro"
#endif
#ifndef SUNARO_LAUNCHER_DIR
#define SUNARO_LAUNCHER_DIR "bin"
#endif

const char kInstalledProgramFolder[] = SUNARO_PROGRAM_DIR;
const char kInstalledLauncherFolder[] = SUNARO_LAUNCHER_DIR;

namespace {

// One argument of an Exec line, in double quotes: '"', '`', '$' and '\' get
// a backslash and '%' is doubled (the field-code rule); then, since Exec is
// a string value, every backslash is doubled once more.
std::string QuotedExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        // The two tests work together: '$' comes out as two backslashes and '$', while a backslash
        // passes both tests and comes out as four.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += "\\\\";  // the quoting backslash, escaped
        if (c == '\\')
            quoted += "\\\\";  // the backslash itself, escaped
        else if (c == '%')
            quoted += "%%";
        else
            quoted += c;
    }
    return quoted + "\"";
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "sunaro: %s\n", text.c_str());
    return 1;
}

}  // namespace

std::string AutostartEntryPath() {
    std::string config = kernel::ConfigHome();
    return config.empty() ? config : config + "/autostart/sunaro.desktop";
}

std::string AutostartEntryText(const std::string& launcher) {
    // A line break would end the Exec line early and make the rest of the path a line of its own
    // in the entry.
    if (launcher.find_first_of("\r\n") != std::string::npos) return {};
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Sunaro\n"
           "Comment=Shows a random Japanese dictionary entry while you hold the right mouse button on its "
           "icon\n"
           "Exec=" +
           QuotedExecArgument(launcher) +
           "\n"
           "Icon=sunaro\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string InstalledLauncher(const std::string& program, std::string* why) {
    std::size_t slash = program.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : program.substr(0, slash);
    // The leading slash makes the match start at a whole folder name. For
    // /usr/libexec/sunaro/sunaro the folder is /usr/libexec/sunaro; cutting "/libexec/sunaro"
    // leaves /usr, so the launcher is /usr/bin/sunaro. A folder /opt/mylibexec/sunaro does not
    // match.
    const std::string installed = std::string("/") + kInstalledProgramFolder;
    if (!folder.ends_with(installed)) {
        if (why) {
            *why = program + " is not an installed Sunaro (not in a " + kInstalledProgramFolder +
                   " folder; see cmake --install)";
        }
        return {};
    }
    std::string launcher =
        folder.substr(0, folder.size() - installed.size()) + "/" + kInstalledLauncherFolder + "/sunaro";
    if (::access(launcher.c_str(), X_OK) != 0) {
        if (why) *why = "the launcher " + launcher + " is missing (" + std::strerror(errno) + ")";
        return {};
    }
    return launcher;
}

int RunAutostartCommand(bool on) {
    std::string entry = AutostartEntryPath();
    if (entry.empty()) return Fail("there is no home folder for the autostart entry (HOME is not set)");
    std::string folder = entry.substr(0, entry.rfind('/'));
    // Only "on" makes the folder; "off" must not create one just to find nothing in it.
    if (on && !kernel::MakeFolders(folder)) return Fail("the folder " + folder + " cannot be made");
    // With no folder there is no entry to remove.
    struct stat st {};
    if (!on && ::stat(folder.c_str(), &st) != 0) {
        std::printf("Sunaro was not set to start at login (no %s)\n", entry.c_str());
        return 0;
    }
    // Holds for both directions: any problem reported for the folder stops the command before an
    // entry is written or removed.
    if (std::string why = kernel::PrivateFolderProblem(folder); !why.empty()) {
        return Fail("the folder " + folder + " " + why + ": the autostart entry is left alone");
    }

    if (!on) {
        if (::unlink(entry.c_str()) != 0) {
            // An entry that is already gone is what "off" asked for, so it counts as success with
            // status 0.
            if (errno != ENOENT) return Fail(entry + " cannot be removed (" + std::strerror(errno) + ")");
            std::printf("Sunaro was not set to start at login (no %s)\n", entry.c_str());
            return 0;
        }
        std::printf("Sunaro will no longer start at login (removed %s)\n", entry.c_str());
        return 0;
    }

    // Everything that can be refused is worked out before the write, so a bad launcher leaves an
    // earlier entry as it was.
    std::string why;
    std::string launcher = InstalledLauncher(kernel::ModulePath(), &why);
    if (launcher.empty()) return Fail("cannot start at login: " + why);
    std::string text = AutostartEntryText(launcher);
    if (text.empty())
        return Fail("cannot start at login: the launcher's path " + launcher + " holds a line break");
    if (!kernel::ReplaceFileAtomically(entry, text, &why))
        return Fail("cannot start at login: " + entry + " " + why);
    std::printf("Sunaro will start at login (%s starts %s)\n", entry.c_str(), launcher.c_str());
    return 0;
}
