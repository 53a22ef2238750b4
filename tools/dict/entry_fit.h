// Making one dictionary line out of a study entry, within what the popup
// can hold: headword at most 119 bytes, reading at most 59, at most ten
// glosses of at most 59 bytes each, and the whole line with its LF at most
// 511 bytes, so the program reads it in one piece.
#pragma once

#include <string>
#include <vector>

#include "edict_senses.h"

namespace dicttool {

inline constexpr std::size_t kMaxHeadwordBytes = 119;
inline constexpr std::size_t kMaxReadingBytes = 59;
inline constexpr std::size_t kMaxGlossBytes = 59;
inline constexpr std::size_t kMaxGlossCount = 10;
inline constexpr std::size_t kMaxLineBytes = 511;  // line end included

// What a line shows of an EDICT entry.
struct StudyEntry {
    std::string headword;       // EUC-JP
    std::string reading;        // EUC-JP hiragana, particle markers and all; empty for a kana headword
    std::vector<Sense> senses;  // in EDICT's order
};

enum class FitVerdict {
    kFits,
    kUndrawable,       // headword or reading holds bytes the program cannot draw
    kHeadwordTooLong,  // cutting it would show a different word
    kReadingTooLong,
    kNoPopup,    // no reading and no kana headword to make one from
    kNoGlosses,  // no sense left to show
    kNoRoom,     // the senses cannot be written within the line
};

// The line for `entry`, LF included, in `line` when the verdict is kFits;
// its glosses are SenseGlosses of the senses.
FitVerdict FitEntry(const StudyEntry& entry, std::string* line);

// The verdict in a few words, for the build's tally.
const char* FitVerdictText(FitVerdict verdict);

}  // namespace dicttool
