// The order of the words within a level: the words a learner meets first
// come first, since the program only ever shows a file's first 1000 lines.
//
// First the kana words of the list of beginners' words (levels.h), in the
// list's order; then the words written with kanji, a word that more EDICT
// headwords are built on before one that fewer are (学校 stands in 小学校,
// 学校教育 and hundreds more; a word met in many compounds is one met
// early), counting a verb or an adjective without the kana that inflects
// (食べ of 食べる, 新し of 新しい);
// then the other kana words, in the same way. Ties go to the shorter word,
// then to EDICT's order.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace dicttool {

// How many of a set of headwords hold each of some words.
class CompoundCounts {
public:
    // `word` (EUC-JP) is to be counted, as its Stem.
    void Want(const std::string& word);
    // Counts the wanted stems in every headword of `headwords`.
    void Count(const std::vector<std::string>& headwords);
    // How many headwords hold the stem of `word`.
    std::size_t Of(const std::string& word) const;

private:
    struct Tally {
        std::size_t count = 0;
        std::size_t lastHeadword = static_cast<std::size_t>(-1);
    };
    std::unordered_map<std::string, Tally> tallies_;
    std::size_t longest_ = 0;  // characters of the longest stem
};

// `word` without its last kana when that kana inflects (a verb's u-row
// kana, an adjective's い) and kanji stand before it.
std::string Stem(const std::string& word);

struct WordRank {
    int group = 0;              // 0 listed kana words, 1 words with kanji, 2 other kana words
    std::size_t listPlace = 0;  // for group 0
    std::size_t compounds = 0;  // more first
    std::size_t bytes = 0;      // fewer first
    std::size_t order = 0;      // EDICT's order
};

bool RanksBefore(const WordRank& a, const WordRank& b);

}  // namespace dicttool
