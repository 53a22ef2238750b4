// The level of a word, N5 (a beginner's) to N1, and the order in which a
// learner meets words within a level.
//
// A kanji's level comes from kanjidic's J field, the grade of the old
// four-level proficiency test: J4 is N5, J3 is N4, J2 is N3 for a kanji
// taught in primary school (kanjidic's G1 to G6) and N2 for the rest, J1
// and a kanji kanjidic gives no grade are N1. A word written with kanji is
// at the level of its hardest kanji. A word written in kana (no kanji, or
// usually written in kana) is at the level of a short list of the kana
// words learners meet first (data/dictionary/kana-words.txt, N5 to N3);
// any other is N2, so that loanwords of a specialist (アルデヒド) stay out of
// the low levels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dicttool {

inline constexpr int kLevelN1 = 1;
inline constexpr int kLevelN5 = 5;
inline constexpr int kUnlistedKanaLevel = 2;

// "N5" to "N1" (either case) as 5 to 1.
std::optional<int> ParseLevel(std::string_view text);
std::string LevelName(int level);

// The grades kanjidic gives each JIS X 0208 kanji.
class KanjiGrades {
public:
    // Reads kanjidic (EUC-JP). False, with the reason, when it cannot.
    bool Load(const std::string& path, std::string* why);
    // Reads the text of a kanjidic file, for tests.
    void Parse(std::string_view text);

    // The level of the kanji `lead`, `trail`.
    int LevelOf(unsigned char lead, unsigned char trail) const;
    // The level of the hardest kanji of `text` (EUC-JP); 0 when it has none.
    int WordLevel(std::string_view text) const;
    std::size_t Count() const { return count_; }

private:
    struct Grades {
        unsigned char test = 0;    // J, 1 to 4; 0 when not given
        unsigned char school = 0;  // G, 1 to 10; 0 when not given
    };
    std::vector<Grades> grades_ = std::vector<Grades>(94 * 94);
    std::size_t count_ = 0;
};

// The kana words of the compiled-in list, with their levels and their place
// in the list.
class KanaWords {
public:
    KanaWords();
    // The level of a word written in kana (EUC-JP), 0 when the list does not
    // hold it.
    int LevelOf(const std::string& word) const;
    // Its place in the list, for the order within a level.
    std::size_t PlaceOf(const std::string& word) const;
    std::size_t Count() const { return words_.size(); }
    // Every word of the list in EUC-JP, in the list's order.
    const std::vector<std::string>& Words() const { return order_; }

private:
    struct Listed {
        int level;
        std::size_t place;
    };
    std::unordered_map<std::string, Listed> words_;
    std::vector<std::string> order_;
};

}  // namespace dicttool
