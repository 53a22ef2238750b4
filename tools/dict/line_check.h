// What the popup makes of one line of a dictionary: the findings `check`
// reports for each line, which `build` also runs on every line it writes,
// so that the two never disagree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "line_pieces.h"

namespace dicttool {

enum FindingKind {
    kNotEucJp,
    kNoPopup,
    kFieldCut,
    kBrackets,
    kBeyondTen,
    kCaret,
    kSplit,
    kUnended,
    kNeverShown,
    kFindingKinds
};

// "not EUC-JP text", "no popup", ... for the summary.
extern const char* const kFindingKindNames[kFindingKinds];

struct Finding {
    FindingKind kind;
    std::string text;
};

// The findings of line `number` that the line alone shows: all but a last
// line without a line end and lines after the first 1000, which depend on
// the rest of the file.
std::vector<Finding> CheckLine(const LinePiece& piece, std::size_t number);

// True when the round and square brackets of `text` pair up.
bool BracketsBalance(std::string_view text);

}  // namespace dicttool
