// A dictionary file cut into lines the way the program reads it: standard
// line reads of at most 511 bytes, so a longer line comes in pieces and
// each piece counts as a line of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dicttool {

inline constexpr int kLineReadSize = 512;         // the program's line buffer
inline constexpr std::size_t kShownLines = 1000;  // lines the program ever picks

struct LinePiece {
    std::string text;    // as read, line end included
    bool ended = false;  // ends with LF
    bool split = false;  // a full 511-byte read that stopped inside a line
};

// Every piece of the file at `path`, or nothing when it cannot be read.
std::optional<std::vector<LinePiece>> ReadLinePieces(const std::string& path);

}  // namespace dicttool
