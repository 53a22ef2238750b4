// The notice written beside a dictionary built from EDICT: where the entries
// come from, whose they are, and the licence they are used under, in the
// words of the Group's licence statement.
#pragma once

#include <cstddef>
#include <string>

namespace dicttool {

struct NoticeFacts {
    std::string dictionaryName;  // the file the notice stands beside
    std::string sourceHeader;    // EDICT's first line in UTF-8, or empty
    std::size_t entries = 0;
    std::string level;  // "N4"
    bool commonOnly = true;
    bool allTags = false;
    bool joyoOnly = false;
};

std::string MakeNotice(const NoticeFacts& facts);

}  // namespace dicttool
