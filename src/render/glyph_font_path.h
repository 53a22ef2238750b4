// The glyph file's path: looked for once, when the font is loaded, in
// FontFolder, else the folder the program started in, else the installed
// data folder, and kept: FontFolder is fixed after start-up, so every miss
// of the cache opens the same file.
#pragma once

#include "datafiles/data_folders.h"

inline constexpr int kFontPathSize = kDataPathSize;

// The path found last; empty when no folder held the file.
extern char glyphFontPath[kFontPathSize];

// Looks for the file and keeps its path in glyphFontPath; 1 when found.
int FindFontPath(void);
