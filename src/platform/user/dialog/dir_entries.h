// The file-system half of DlgDirList and DlgDirSelect, free of windows: how a
// pattern splits into a directory and a file part, how a file part matches a
// name, and which entries a directory lists in which form.
//
// Entry forms, as the list box shows them: a file by its name, a directory as
// "[name]" (the parent as "[..]"), the root of the file system as "[-/-]",
// the form a drive took.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace user::dirlist {

enum class EntryKind : DWORD { File = 1, Directory = 2, Drive = 3 };

struct Entry {
    std::string shown;  // the list box text
    std::string name;   // what DlgDirSelect hands back, without brackets
    EntryKind kind;
};

struct SplitPattern {
    std::string directory;    // empty: the current directory
    std::string filePattern;  // never empty
};

// Cuts after the last '/', '\' or ':'. A pattern naming an existing directory
// (or empty) lists every file of it: "*.*".
SplitPattern Split(std::string_view pattern);
bool HasWildcard(std::string_view text);
// '*' any run, '?' any one character, ignoring ASCII case; a pattern ending
// in ".*" also matches the name without an extension, as "*.*" matches all.
bool MatchFilePattern(std::string_view pattern, std::string_view name);
// Files (matching), directories, then the root; each group sorted by name
// ignoring case. Hidden names (starting with '.') only with DDL_HIDDEN, "[..]"
// below the root. Returns false when the directory cannot be read.
bool ListDirectory(const std::string& directory, std::string_view filePattern, UINT attributes,
                   std::vector<Entry>& out);

}  // namespace user::dirlist
