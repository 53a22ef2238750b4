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
    kNoPopup,       // no reading and no kana headword to make one from
    kNoGlosses,     // nothing left to show once unusable glosses are dropped
    kGlossTooLong,  // a gloss to be shown holds a phrase longer than a gloss can be
};

// The line for `entry`, LF included, in `line` when the verdict is kFits.
// Glosses that the program would draw wrongly (non-ASCII text, a '^', which
// ends the gloss list) are dropped. A gloss longer than 59 bytes becomes
// several (SplitGloss), never a cut one: an entry with a gloss that cannot
// be split is left out. Whole glosses are kept in order while they fit the
// ten and the line; the rest are dropped whole.
FitVerdict FitEntry(const EdictEntry& entry, std::string* line);

}  // namespace dicttool
