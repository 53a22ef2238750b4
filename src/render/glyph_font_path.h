// The glyph file's path: FontFolder, a slash and "lujis16.fnt", or the bare
// name (the current directory) when FontFolder is empty. Built anew for each
// opening, as FontFolder is fixed after start-up.
#pragma once

inline constexpr int kFontPathSize = 192;  // FontFolder, '/', the name, NUL

// Writes the path into `path` (kFontPathSize bytes).
void BuildFontPath(char* path);
