// The glosses of a dictionary line made from an entry's senses: one gloss a
// sense, so that the popup's number is the sense's number.
//
// A gloss is the sense's part of speech, written only where it changes from
// the sense before ("(v5r,vt)"), its other tags ("(col)"), then its synonyms
// joined by "; ", as many as fit whole. When some do not, the next one is
// begun and cut at a space, ending in " ...", if at least 24 bytes are left
// for it; otherwise the gloss ends in "; ..." after the last that fits. A
// first synonym too long on its own is cut at a space in the same way. A
// bracket a cut leaves open is closed. An
// entry of more than ten senses keeps its first ten, and the tenth says how
// many more there are: "(+3 more senses)". EDICT orders an entry's senses
// by how much the word is used in them, so the first ten are its main ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "edict_senses.h"

namespace dicttool {

// The gloss of `sense` in at most `room` bytes, `suffix` at its end (after a
// space); empty when not even a word of it fits.
std::string SenseGloss(const Sense& sense, bool withPartOfSpeech, std::size_t room,
                       const std::string& suffix);

// The glosses of `senses`, each at most `room` bytes and all of them, each
// with the '/' after it, at most `budget` bytes: where they are longer, the
// longest is made shorter until they fit. Nothing when they cannot be made
// to fit.
std::optional<std::vector<std::string>> SenseGlosses(const std::vector<Sense>& senses, std::size_t room,
                                                     std::size_t budget);

}  // namespace dicttool
