// `sunaro --autostart on|off`: starting Sunaro at login through the XDG
// autostart entry $XDG_CONFIG_HOME/autostart/sunaro.desktop (~/.config when
// XDG_CONFIG_HOME is unset or not an absolute path). The entry starts the
// installed launcher, PREFIX/bin/sunaro for the program PREFIX/libexec/sunaro/sunaro,
// found from the program's own path.
#pragma once

#include <string>

// Where an install puts the program's folder and the launcher's, under its prefix.
extern const char kInstalledProgramFolder[];   // "libexec/sunaro"
extern const char kInstalledLauncherFolder[];  // "bin"

// The autostart entry's path; empty without a home folder.
std::string AutostartEntryPath();
// The entry for the launcher at `launcher` (an absolute path), naming it in
// TryExec and Exec (desktop_entry.h); empty, with `why` saying which
// character stands in the way, when the path cannot stand in an entry.
std::string AutostartEntryText(const std::string& launcher, std::string* why = nullptr);
// The launcher of the installed program at `program` (PREFIX/libexec/sunaro/sunaro
// gives PREFIX/bin/sunaro); empty, with `why` set, when there is none.
std::string InstalledLauncher(const std::string& program, std::string* why);

// Writes (on) or removes (off) the entry and says so in one line; returns
// the exit status, 0 when done and 1 (with the reason) when not.
int RunAutostartCommand(bool on);
