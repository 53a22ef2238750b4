// An EDICT entry's glosses grouped into its senses.
//
// EDICT writes a word's meanings as one list of glosses; a gloss that starts
// with a sense number "(2)" begins the next sense, and the first gloss of a
// sense carries its tags in front: the part of speech "(v5r,vt)", then codes
// such as "(uk)", "(col)" or "(comp)" (see abbreviations.h). The other
// glosses of a sense are its synonyms. A word of one sense has no number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dicttool {

struct Sense {
    std::string partOfSpeech;           // EDICT's codes, as in "v5r,vt"; empty when none is given
    std::vector<std::string> tags;      // the other codes, as a line shows them ("col", "ksb")
    std::vector<std::string> synonyms;  // printable ASCII, in EDICT's order
};

// The senses of `glosses` (EdictEntry::glosses, EUC-JP). A sense without a
// part of speech takes the one before it. Each synonym is made fit to show:
// an empty source-language note such as "(fre:)" goes, a Latin letter with
// a mark loses the mark (shōchū: shochu), and a synonym that still holds
// anything else (Japanese text, a '^', brackets that do not pair) is left
// out; a sense left with no synonym goes.
std::vector<Sense> SplitSenses(const std::vector<std::string>& glosses);

bool HasTag(const Sense& sense, std::string_view code);

// True when one of the sense's tags leaves it out of a study list (vulgar,
// X-rated, archaic, obsolete).
bool LeftOutByTags(const Sense& sense);

}  // namespace dicttool
