// Finding the particles of a reading: the headword's kana laid over the
// reading, then the rules that tell a particle from the kana of a word.
#include "particles.h"

#include <cstring>
#include <optional>
#include <set>
#include <string_view>

namespace dicttool {

namespace {

constexpr char kHa[] = "\xA4\xCF";         // は
constexpr char kHe[] = "\xA4\xD8";         // へ
constexpr char kSmallTsu[] = "\xA4\xC3";   // っ
constexpr char kSyllabicN[] = "\xA4\xF3";  // ん
constexpr char kLongVowel[] = "\xA1\xBC";  // ー

// Words whose は or へ no rule tells from a particle's.
const char* const kWordsWithTheirOwn[] = {
    "\xA4\xE1\xA4\xEA\xA4\xCF\xA4\xEA",                          // めりはり
    "\xA4\xA4\xA4\xE4\xA4\xCF\xA4\xE4",                          // いやはや
    "\xA4\xCA\xA4\xEB\xA4\xD8\xA4\xBD",                          // なるへそ
    "\xA4\xBD\xA4\xB3\xA4\xCF\xA4\xAB\xA4\xC8\xA4\xCA\xA4\xAF",  // そこはかとなく
    "\xA4\xCF\xA4\xA2\xA4\xC1\xA4\xE3\xA4\xF3",                  // はあちゃん
    "\xA4\xCB\xA4\xCF\xA4\xDE\xA4\xEB",                          // にはまる
    "\xA4\xCB\xA4\xCF\xA4\xE1\xA4\xEB",                          // にはめる
    "\xA4\xCF\xA4\xD0\xA4\xAB",                                  // はばか(る)
    "\xA4\xCF\xA4\xAC\xA4\xEC",                                  // はがれ(る)
    "\xA4\xF2\xA4\xCF\xA4\xB0",                                  // をはぐ
    "\xA4\xAC\xA4\xCF\xA4\xC8",                                  // がはと
    "\xA4\xA4\xA4\xB8\xA4\xCF\xA4\xEB",                          // いじはる
    "\xA4\xC6\xA4\xD8",                                          // てへ
    "\xA4\xAA\xA4\xCF",                                          // おは(よっす)
};
// Of these, the ones that count only at the start of a reading.
const char* const kAtTheStart[] = {"\xA4\xC6\xA4\xD8", "\xA4\xAA\xA4\xCF"};

// The characters of an EUC-JP text: one byte for ASCII, three for JIS X
// 0212 (0x8F), two for the rest.
std::vector<std::string_view> Items(std::string_view text) {
    std::vector<std::string_view> items;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : b == 0x8F ? 3 : 2;
        n = std::min(n, text.size() - i);
        items.push_back(text.substr(i, n));
        i += n;
    }
    return items;
}

bool IsKana(std::string_view item) {
    if (item.size() != 2) return false;
    unsigned char lead = static_cast<unsigned char>(item[0]);
    unsigned char trail = static_cast<unsigned char>(item[1]);
    return lead == 0xA4 || (lead == 0xA5 && trail <= 0xF3) || item == kLongVowel;
}

// A kana in hiragana, for comparing a headword's katakana with the reading.
std::string Folded(std::string_view item) {
    std::string out(item);
    if (IsKana(item) && static_cast<unsigned char>(item[0]) == 0xA5) out[0] = static_cast<char>(0xA4);
    return out;
}

// Lays the headword over the reading: each kana of the headword stands for
// the same kana of the reading, each run of other characters (kanji) for one
// or more. The reading position of every headword kana (-1 for the others),
// or nothing when the headword does not fit the reading.
struct Run {
    bool kana;
    std::size_t first, count;  // headword items
};

bool Place(const std::vector<Run>& runs, std::size_t run, std::size_t at,
           const std::vector<std::string_view>& head, const std::vector<std::string>& reading,
           std::vector<int>* positions, std::set<std::pair<std::size_t, std::size_t>>* failed) {
    if (run == runs.size()) return at == reading.size();
    if (failed->contains({run, at})) return false;
    const Run& r = runs[run];
    if (r.kana) {
        if (at + r.count > reading.size()) return false;
        for (std::size_t k = 0; k < r.count; k++)
            if (Folded(head[r.first + k]) != reading[at + k]) return false;
        for (std::size_t k = 0; k < r.count; k++) (*positions)[r.first + k] = static_cast<int>(at + k);
        if (Place(runs, run + 1, at + r.count, head, reading, positions, failed)) return true;
    } else {
        for (std::size_t end = at + 1; end <= reading.size(); end++)
            if (Place(runs, run + 1, end, head, reading, positions, failed)) return true;
    }
    failed->insert({run, at});
    return false;
}

std::optional<std::vector<int>> Align(const std::vector<std::string_view>& head,
                                      const std::vector<std::string>& reading) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < head.size(); i++) {
        bool kana = IsKana(head[i]);
        if (!runs.empty() && runs.back().kana == kana) {
            runs.back().count++;
        } else {
            runs.push_back(Run{kana, i, 1});
        }
    }
    std::vector<int> positions(head.size(), -1);
    std::set<std::pair<std::size_t, std::size_t>> failed;
    if (!Place(runs, 0, 0, head, reading, &positions, &failed)) return std::nullopt;
    return positions;
}

std::vector<std::string> FoldedItems(std::string_view text) {
    std::vector<std::string> items;
    for (std::string_view item : Items(text)) items.push_back(Folded(item));
    return items;
}

bool TakesParticles(const std::string& partOfSpeech) {
    std::string_view rest = partOfSpeech;
    while (!rest.empty()) {
        std::string_view code = rest.substr(0, rest.find(','));
        if (code == "prt" || code == "exp" || code == "int" || code == "conj" || code == "adv") return true;
        rest.remove_prefix(std::min(rest.size(), code.size() + 1));
    }
    return false;
}

bool IsSmall(const std::string& kana) {
    if (kana == kSmallTsu || kana == kLongVowel || kana == kSyllabicN) return true;
    if (kana.size() != 2 || static_cast<unsigned char>(kana[0]) != 0xA4) return false;
    unsigned char cell = static_cast<unsigned char>(kana[1]);
    // ぁぃぅぇぉ, ゃゅょ, ゎ
    return (cell >= 0xA1 && cell <= 0xA9 && (cell & 1) == 1) || cell == 0xE3 || cell == 0xE5 ||
           cell == 0xE7 || cell == 0xEE;
}

bool IsHaOrHe(const std::string& kana) {
    return kana == kHa || kana == kHe;
}

// True when one of the words with a は or へ of their own covers `at`.
bool InsideOwnWord(const std::vector<std::string>& reading, std::size_t at) {
    std::string text;
    std::vector<std::size_t> startOf;  // byte offset of each item
    for (const std::string& kana : reading) {
        startOf.push_back(text.size());
        text += kana;
    }
    for (const char* word : kWordsWithTheirOwn) {
        bool startOnly = false;
        for (const char* w : kAtTheStart) startOnly = startOnly || std::strcmp(w, word) == 0;
        std::size_t length = std::strlen(word);
        for (std::size_t from = text.find(word); from != std::string::npos;
             from = text.find(word, from + 1)) {
            if (startOnly && from != 0) break;
            if (startOf[at] >= from && startOf[at] < from + length) return true;
        }
    }
    return false;
}

bool SaidTwice(const std::vector<std::string>& reading) {
    std::size_t n = reading.size();
    if (n < 4 || n % 2 != 0) return false;
    for (std::size_t i = 0; i < n / 2; i++)
        if (reading[i] != reading[i + n / 2]) return false;
    return true;
}

// The reading positions another spelling of the reading writes in kanji.
std::set<std::size_t> InKanji(const std::string& spelling, const std::vector<std::string>& reading) {
    std::vector<std::string_view> head = Items(spelling);
    std::optional<std::vector<int>> positions = Align(head, reading);
    std::set<std::size_t> covered;
    if (!positions) return covered;
    for (std::size_t i = 0; i < reading.size(); i++) covered.insert(i);
    for (int at : *positions)
        if (at >= 0) covered.erase(static_cast<std::size_t>(at));
    return covered;
}

}  // namespace

namespace {

std::string WordKey(const std::string& reading, const std::vector<std::string>& glosses) {
    std::string key = reading;
    for (const std::string& gloss : glosses) key += "/" + gloss;
    return key;
}

}  // namespace

void ReadingSpellings::Add(const std::string& headword, const std::string& reading,
                           const std::vector<std::string>& glosses) {
    if (reading.find(kHa) == std::string::npos && reading.find(kHe) == std::string::npos) return;
    spellings_[WordKey(reading, glosses)].push_back(headword);
}

const std::vector<std::string>* ReadingSpellings::Of(const std::string& reading,
                                                     const std::vector<std::string>& glosses) const {
    auto found = spellings_.find(WordKey(reading, glosses));
    return found == spellings_.end() ? nullptr : &found->second;
}

std::string MarkParticles(const std::string& headword, const std::string& reading,
                          const std::string& partOfSpeech, const std::vector<std::string>& glosses,
                          const ReadingSpellings& spellings) {
    if (!TakesParticles(partOfSpeech)) return reading;
    std::vector<std::string_view> head = Items(headword);
    std::vector<std::string> kana = FoldedItems(reading);
    if (SaidTwice(kana)) return reading;
    std::optional<std::vector<int>> positions = Align(head, kana);
    if (!positions) return reading;

    std::vector<std::set<std::size_t>> others;
    if (const std::vector<std::string>* all = spellings.Of(reading, glosses)) {
        for (const std::string& other : *all)
            if (other != headword) others.push_back(InKanji(other, kana));
    }
    std::set<std::size_t> marked;
    for (std::size_t i = 0; i < head.size(); i++) {
        // Only a particle the headword writes in hiragana.
        if (head[i] != kHa && head[i] != kHe) continue;
        std::size_t at = static_cast<std::size_t>((*positions)[i]);
        if (at == 0 && kana.size() > 1) continue;
        if (at > 0 && (IsHaOrHe(kana[at - 1]) || kana[at - 1] == kSmallTsu)) continue;
        if (at + 1 < kana.size() && (IsHaOrHe(kana[at + 1]) || IsSmall(kana[at + 1]))) continue;
        if (InsideOwnWord(kana, at)) continue;
        bool inWord = false;
        for (const std::set<std::size_t>& covered : others) inWord = inWord || covered.contains(at);
        if (!inWord) marked.insert(at);
    }
    if (marked.empty()) return reading;

    std::string out;
    std::vector<std::string_view> items = Items(reading);
    for (std::size_t i = 0; i < items.size(); i++) {
        if (marked.contains(i)) out += items[i] == kHa ? 'w' : 'e';
        out += items[i];
    }
    return out;
}

bool HasParticleMarker(const std::string& reading) {
    for (std::string_view item : Items(reading))
        if (item == "w" || item == "e") return true;
    return false;
}

}  // namespace dicttool
