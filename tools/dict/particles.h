// Marking the particles は and へ in a reading, so the romaji reads them as
// they are said: a 'w' in front of the particle は (こんにちwは, konnichiwa)
// and an 'e' in front of the particle へ (どこeへ, dokoe). The kana forms of
// the popup show the marker as it stands, which tells the learner that this
// は is read wa.
//
// The rule: an entry whose first sense is a particle, an expression, an
// interjection, a conjunction or an adverb (prt, exp, int, conj, adv) marks
// each は and へ that its headword writes in hiragana (the kana after the
// kanji: 今日は, 実は, 又は; all of では, には, とは), unless
//   - it is the reading's first kana (はい, へや), the particle alone aside;
//   - it stands next to another は or へ, after a small tsu, or before ん, a
//     small kana or ー (ははは, へへ, あっはっは, あきまへん, うへっ);
//   - the reading is a word said twice (はらはら, へらへら);
//   - another spelling of the same word (an EDICT line of the same reading
//     and the same meanings) writes it inside a kanji (耳にはさむ beside
//     耳に挟む): then it belongs to a word;
//   - it lies inside one of a few words the rules do not reach (めりはり,
//     いやはや, そこはかとなく, にはまる, ...).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace dicttool {

// The spellings EDICT gives each word whose reading holds は or へ: the
// headwords of the lines with the same reading and the same glosses.
class ReadingSpellings {
public:
    // `reading` in hiragana as written (HiraganaReading), EUC-JP.
    void Add(const std::string& headword, const std::string& reading,
             const std::vector<std::string>& glosses);
    const std::vector<std::string>* Of(const std::string& reading,
                                       const std::vector<std::string>& glosses) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> spellings_;
};

// `reading` (hiragana as written, EUC-JP) with the markers the rule puts in
// front of its particles; unchanged when there are none. `partOfSpeech` is
// that of the entry's first sense ("exp,adv"); `glosses` are the entry's,
// which find its other spellings.
std::string MarkParticles(const std::string& headword, const std::string& reading,
                          const std::string& partOfSpeech, const std::vector<std::string>& glosses,
                          const ReadingSpellings& spellings);

// True when the reading holds a particle marker.
bool HasParticleMarker(const std::string& reading);

}  // namespace dicttool
