// The two folders a data file is looked for in beside the one its setting
// names: the folder the program started in, remembered at start (the path
// browser changes the current folder later, and must not change where the
// dictionary comes from), and the installed data folder, found from the
// program file's own path (prefix/libexec/sunaro/sunaro reads
// prefix/share/sunaro), so an install under any prefix finds its data.
#pragma once

// A path of the system's length, as the folders can be anywhere.
inline constexpr int kDataPathSize = 4096;

// Remembers `folder` as the start folder, taken from the current folder when
// it is relative; the current folder itself when `folder` is null or empty.
// Until it is called, the start folder is the current folder at each use.
void RememberStartFolder(const char* folder);
// Forgets it again (tests run the program many times in one process).
void ForgetStartFolder();

// Copies the start folder into `buffer` (kDataPathSize bytes); 1 on success,
// 0 with the empty text when it cannot be named.
int GetStartFolder(char* buffer);
// Copies the installed data folder into `buffer` (kDataPathSize bytes);
// 1 on success, 0 with the empty text when the program's path is unknown.
int GetInstalledDataFolder(char* buffer);
