// Counting the compounds a word stands in, and comparing ranks.
#include "word_order.h"

#include <string_view>
#include <tuple>

namespace dicttool {

namespace {

// The byte offsets where the characters of an EUC-JP text start, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    // The closing entry makes the character count starts.size() - 1, which is 0 for empty text.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        unsigned char b = static_cast<unsigned char>(text[i]);
        // ASCII takes one byte, 0x8F leads three, any other high byte two. If the text ends inside
        // a character, `i` passes the end and the loop stops.
        i += b < 0x80 ? 1 : b == 0x8F ? 3 : 2;
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

std::string Stem(const std::string& word) {
    // The kana that inflects: u-row kana of a verb, the い of an adjective.
    static const std::string_view kEndings[] = {
        "\xA4\xA6", "\xA4\xAF", "\xA4\xB0", "\xA4\xB9", "\xA4\xBA", "\xA4\xC4", "\xA4\xC5",
        "\xA4\xCC", "\xA4\xD5", "\xA4\xD6", "\xA4\xD7", "\xA4\xE0", "\xA4\xEB", "\xA4\xA4",
    };  // う く ぐ す ず つ づ ぬ ふ ぶ ぷ む る い
    std::vector<std::size_t> starts = CharacterStarts(word);
    // Fewer than three offsets means fewer than two characters, so nothing could be left as a
    // stem.
    if (starts.size() < 3) return word;
    std::size_t last = starts[starts.size() - 2];
    std::string_view ending = std::string_view(word).substr(last);
    bool inflects = false;
    for (std::string_view e : kEndings) inflects = inflects || ending == e;
    bool hasKanji = false;
    for (std::size_t i = 0; i + 1 < starts.size(); i++) {
        // Without its high bit the lead byte is the JIS row, and rows 0x30 to 0x74 hold the kanji:
        // 食 starts with 0xBF, giving 0x3F.
        unsigned char row = static_cast<unsigned char>(word[starts[i]]) & 0x7F;
        hasKanji =
            hasKanji || (static_cast<unsigned char>(word[starts[i]]) >= 0x80 && row >= 0x30 && row <= 0x74);
    }
    // 食べる becomes 食べ, while する has no kanji and stays whole.
    return inflects && hasKanji ? word.substr(0, last) : word;
}

// Must come before Count, which tallies only stems already present. Wanting a word twice keeps its
// one tally.
void CompoundCounts::Want(const std::string& word) {
    std::string stem = Stem(word);
    // Measured before the stem is moved into the map.
    longest_ = std::max(longest_, CharacterStarts(stem).size() - 1);
    tallies_.try_emplace(std::move(stem));
}

void CompoundCounts::Count(const std::vector<std::string>& headwords) {
    for (std::size_t h = 0; h < headwords.size(); h++) {
        std::string_view headword = headwords[h];
        std::vector<std::size_t> starts = CharacterStarts(headword);
        std::size_t characters = starts.size() - 1;
        std::string piece;
        for (std::size_t from = 0; from < characters; from++) {
            // Tries each run of whole characters up to the longest stem, so a match cannot begin
            // in the middle of a character. With longest_ at 2, 小学校 gives 小, 小学, 学, 学校 and 校.
            for (std::size_t to = from + 1; to <= characters && to - from <= longest_; to++) {
                piece.assign(headword.substr(starts[from], starts[to] - starts[from]));
                auto found = tallies_.find(piece);
                // A stem that occurs twice in one headword counts once for it.
                if (found == tallies_.end() || found->second.lastHeadword == h) continue;
                found->second.count++;
                found->second.lastHeadword = h;
            }
        }
    }
}

// Zero also for a word that was never wanted. A headword that holds its own stem is included in
// the count.
std::size_t CompoundCounts::Of(const std::string& word) const {
    auto found = tallies_.find(Stem(word));
    return found == tallies_.end() ? 0 : found->second.count;
}

// `compounds` is swapped between the sides so that more comes first: 12 against 5 compares 5 < 12.
// Equal ranks give false, as std::sort requires.
bool RanksBefore(const WordRank& a, const WordRank& b) {
    return std::tie(a.group, a.listPlace, b.compounds, a.bytes, a.order) <
           std::tie(b.group, b.listPlace, a.compounds, b.bytes, b.order);
}

}  // namespace dicttool
