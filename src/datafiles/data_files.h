// Finding the program's data files. Each is looked for, in this order, in
// the folder its setting names (when set; a relative one is taken from the
// start folder), in the folder the program started in, and in the installed
// data folder (data_folders.h); the first that holds it as a readable file
// gives it. So a user's own sunaro.snr or lujis16.fnt wins over the
// installed defaults, which are read where they are installed.
#pragma once

#include "datafiles/data_folders.h"

inline constexpr char kDictionaryFileName[] = "sunaro.snr";
inline constexpr char kGlyphFileName[] = "lujis16.fnt";

// Fills `path` (kDataPathSize bytes) with the file `name` in the first
// folder of the order that holds it and returns 1; returns 0 with the empty
// text when none holds it.
int FindDataFile(const char* settingFolder, const char* name, char* path);
// 1 when `folder`/`name` is a regular file that can be read, its path then
// in `path` (kDataPathSize bytes); a folder, a pipe or a missing file is not.
int FolderHoldsFile(const char* folder, const char* name, char* path);
// Writes the folders of the order, for a message: "A, B or C" (each named
// once, in order).
void DescribeDataFolders(const char* settingFolder, char* text, int size);

// The dictionary, by GeneralSetup/DictPath as it is now.
int FindDictionaryFile(char* path);
// The glyph file, by FontFolder (GeneralSetup/FontPath as read at start).
int FindGlyphFile(char* path);
