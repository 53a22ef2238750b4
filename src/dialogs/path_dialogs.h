// The path dialog "FontPathDiag" (the glyph fonts' folder and the program's
// folder, each typed or browsed) and its directory browser "PathSelectDlg".
//
// Browse pattern: where the next browse starts, "*.TXT" at first and then the
// folder of the last Select. Working pattern: the browser's pattern while it
// runs; the listing leaves only its file part in it. Directory result: the
// folder shown in the browser's "Path" line when Select was pressed.
#pragma once

#include "platform/kernel/wintypes.h"
#include "platform/user/dialog.h"

inline constexpr int kBrowsePatternSize = 80;  // up to 79 characters
inline constexpr int kBrowserTextSize = 96;    // up to 95 characters
inline constexpr int kBrowserReadLimit = 80;   // what is read back from the dialog
// Files, subdirectories and drives.
inline constexpr UINT kBrowseAttributes = DDL_DIRECTORY | DDL_DRIVES;
inline constexpr int kPathEditLimit = 120;  // at most 119 characters of a path

// These live for the whole run, so each browse starts where the last ended.
extern char browsePattern[kBrowsePatternSize];
extern char browseWorkingPattern[kBrowserTextSize];
extern char browseSelection[kBrowserTextSize];
extern char browseDirectory[kBrowserTextSize];

// Runs the browser owned by `owner`; 1 when the user pressed Select, and the
// browse pattern then holds the chosen folder.
int BrowseForPath(HWND owner);

BOOL PATHSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PATHSELECTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
