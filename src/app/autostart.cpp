/*
 * Turns starting at login on or off by writing or removing one desktop entry. RunAutostartCommand
 * drives the rest: to switch on, it derives the launcher from the running program's own path,
 * builds the entry's text, makes the folder, replaces the file and reads it back. Switching off
 * needs neither launcher nor text, so it also works from a program that is not installed. The
 * helpers that build a path or text return an empty string on failure, which must be tested before
 * the result is used.
 */
#include "app/autostart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "desktop_entry/desktop_entry.h"
#include "platform/kernel/atomic_file.h"
#include "platform/kernel/module_path.h"
#include "platform/kernel/private_folder.h"

#ifndef SUNARO_PROGRAM_DIR
// A build may define either folder itself; both are relative with no slash at the ends, since
// InstalledLauncher adds the slashes.
#define SUNARO_PROGRAM_DIR "libexec/sunaro"
#endif
#ifndef SUNARO_LAUNCHER_DIR
#define SUNARO_LAUNCHER_DIR "bin"
#endif

const char kInstalledProgramFolder[] = SUNARO_PROGRAM_DIR;
const char kInstalledLauncherFolder[] = SUNARO_LAUNCHER_DIR;

namespace {

// Returns the failing exit status, so that a caller can report and leave in one statement.
int Fail(const std::string& text) {
    std::fprintf(stderr, "sunaro: %s\n", text.c_str());
    return 1;
}

// What the folder `folder` lacks for MakeFolders to have made it.
std::string FolderFailure(const std::string& folder) {
    // Saved first because the stat below may overwrite errno; for the same reason, nothing may
    // come between the failed MakeFolders and this call.
    const int error = errno;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return folder + " is not a folder";
    return "the folder " + folder + " cannot be made: " + std::strerror(error);
}

}  // namespace

std::string AutostartEntryText(const std::string& launcher, std::string* why) {
    if (const std::string problem = desktop_entry::UnwritablePath(launcher); !problem.empty()) {
        if (why) *why = "the launcher's path " + launcher + " holds " + problem;
        return {};
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Sunaro\n"
           "Comment=Shows a random Japanese dictionary entry while you hold the right mouse button on its "
           "icon\n"
           "TryExec=" +
           desktop_entry::StringValue(launcher) +
           "\n"
           "Exec=" +
           desktop_entry::ExecValue(launcher) +
           "\n"
           "Icon=sunaro\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string AutostartEntryPath() {
    // An empty folder is passed on as it is: with the suffix added it would name /autostart at the
    // root and no longer test as empty.
    std::string config = kernel::ConfigHome();
    return config.empty() ? config : config + "/autostart/sunaro.desktop";
}

std::string InstalledLauncher(const std::string& program, std::string* why) {
    std::size_t slash = program.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : program.substr(0, slash);
    const std::string installed = std::string("/") + kInstalledProgramFolder;
    // The leading slash makes the match start at a whole folder name, so /opt/mylibexec/sunaro is
    // refused. A program path with no slash gives an empty folder and is refused too.
    if (!folder.ends_with(installed)) {
        if (why) {
            *why = program + " is not an installed Sunaro (not in a " + kInstalledProgramFolder +
                   " folder; see cmake --install)";
        }
        return {};
    }
    // For /usr/libexec/sunaro/sunaro the folder has 19 characters and the suffix 15, which leaves
    // /usr and gives /usr/bin/sunaro.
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
    // With no folder there is no entry to remove.
    struct stat st {};
    if (!on && ::stat(folder.c_str(), &st) != 0) {
        std::printf("Sunaro was not set to start at login (no %s)\n", entry.c_str());
        return 0;
    }

    // Everything that could stop the entry is asked before the folder is made.
    std::string why;
    std::string launcher;
    std::string text;
    if (on) {
        launcher = InstalledLauncher(kernel::ModulePath(), &why);
        if (launcher.empty()) return Fail("cannot start at login: " + why);
        text = AutostartEntryText(launcher, &why);
        if (text.empty()) return Fail("cannot start at login: " + why + "; no autostart entry is written");
        if (!kernel::MakeFolders(folder)) return Fail("cannot start at login: " + FolderFailure(folder));
    }
    // Asked for both on and off, before anything in the folder is replaced or removed; for on it
    // must follow MakeFolders, which may just have created the folder.
    if (std::string problem = kernel::PrivateFolderProblem(folder); !problem.empty()) {
        return Fail("the folder " + folder + " " + problem + ": the autostart entry is left alone");
    }

    if (!on) {
        if (::unlink(entry.c_str()) != 0) {
            // An entry that is already gone counts as success, so switching off twice still
            // returns 0.
            if (errno != ENOENT) return Fail("cannot remove " + entry + ": " + std::strerror(errno));
            std::printf("Sunaro was not set to start at login (no %s)\n", entry.c_str());
            return 0;
        }
        std::printf("Sunaro will no longer start at login (removed %s)\n", entry.c_str());
        return 0;
    }

    if (!kernel::ReplaceFileAtomically(entry, text, &why))
        return Fail("cannot start at login: " + entry + " " + why);
    // What a desktop will read is what counts: the file as it now stands.
    std::string written;
    if (!desktop_entry::ReadEntryFile(entry, written))
        return Fail("cannot start at login: " + entry + " cannot be read back: " + std::strerror(errno));
    if (std::string problem = desktop_entry::EntryProblem(written, launcher); !problem.empty())
        return Fail("cannot start at login: " + entry + " is not a sound entry (" + problem + ")");
    std::printf("Sunaro will start at login (%s starts %s)\n", entry.c_str(), launcher.c_str());
    return 0;
}
