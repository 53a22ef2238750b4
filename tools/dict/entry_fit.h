// Making one dictionary line out of an EDICT entry, within what the popup
// can hold: headword at most 119 bytes, reading at most 59, at most ten
// glosses of at most 59 bytes each, and the whole line with its LF at most
// 511 bytes, so the program reads it in one piece.
#pragma once

#include <string>

#include "edict_entry.h"

namespace dicttool {

inline constexpr std::size_t kMaxHeadwordBytes = 119;
inline constexpr std::size_t kMaxReadingBytes = 59;
inline constexpr std::size_t kMaxGlossBytes = 59;
inline constexpr std::size_t kMaxGlossCount = 10;
inline constexpr std::size_t kMaxLineBytes = 511;  // line end included

enum class FitVerdict {
    kFits,
    kUndrawable,       // headword or reading holds bytes the program cannot draw
    kHeadwordTooLong,  // cutting it would show a different word
    kReadingTooLong,
    kNoPopup,    // no reading and no kana headword to make one from
    kNoGlosses,  // nothing left to show once unusable glosses are dropped
};

// `gloss` cut to at most `limit` bytes at the last space that allows it
// (hard at `limit` when there is none), without trailing spaces or commas.
std::string CutGloss(const std::string& gloss, std::size_t limit = kMaxGlossBytes);

// The line for `entry`, LF included, in `line` when the verdict is kFits.
// Glosses that the program would draw wrongly (non-ASCII text, a '^', which
// ends the gloss list) are dropped; the rest are cut to fit, the first ten
// kept, and trailing ones dropped while the line is too long.
FitVerdict FitEntry(const EdictEntry& entry, std::string* line);

}  // namespace dicttool
