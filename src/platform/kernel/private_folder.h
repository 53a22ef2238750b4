// Folders that hold the user's own files (settings, the autostart entry, the
// instance lock). Such a folder is used only when it belongs to the user and
// no one else can write it: in a folder others can write, another user could
// plant a link where the program writes and have it overwrite any file of
// the user's.
#pragma once

#include <string>

namespace kernel {

// Why `path` cannot hold the user's files, as the end of a sentence ("can be
// written by other users"); empty when it is a folder of this user's that no
// one else can write. A link to a folder is judged by the folder.
[[nodiscard]] std::string PrivateFolderProblem(const std::string& path);

// Makes the folder and those on the way to it (mode 0755 less the umask),
// the last one with mode 0700; true when it is a folder afterwards.
[[nodiscard]] bool MakeFolders(const std::string& path);

// Makes the folder `dir` as MakeFolders does and gives it when it is then a
// folder of the user's that no one else can write; else empty, with `why`
// (when given) as a sentence naming it by its `role` ("the settings folder
// /x cannot be made", "the state folder /x can be written by other users").
[[nodiscard]] std::string MadePrivateFolder(const std::string& dir, const char* role, std::string* why);

// $HOME, else the home folder of the user's account; empty when neither.
[[nodiscard]] std::string HomeDirectory();
// Sets $SUNARO_WINDIR and $HOME, where they are relative paths, to
// themselves taken from the current folder, so every later reader gets the
// same folder wherever the current folder has gone by then (the path browser
// moves it). The program calls it first thing; a relative XDG_CONFIG_HOME,
// XDG_STATE_HOME or XDG_RUNTIME_DIR is ignored wherever it is read, so none
// of them needs it.
void MakeFolderVariablesAbsolute();

// The XDG base folder `variable` names when it is an absolute path (a
// relative one is ignored, as the XDG rules say), else `underHome` in the
// home folder; empty without a home folder.
[[nodiscard]] std::string XdgHome(const char* variable, const char* underHome);

// $XDG_CONFIG_HOME, else ~/.config.
[[nodiscard]] std::string ConfigHome();

}  // namespace kernel
