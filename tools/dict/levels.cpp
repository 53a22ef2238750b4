// Reading kanjidic's grades, and the compiled-in list of kana words.
#include "levels.h"

#include <sstream>

#include "euc_convert/euc_convert.h"
#include "file_read.h"

// Declared outside the namespace, so its definition must be at global scope too. The text must end
// in a NUL, because KanaWords reads it as a C string.
extern const char kKanaWordsText[];

namespace dicttool {

namespace {

// Debian's kanjidic is about 1 MB.
constexpr std::uintmax_t kMaxKanjidicBytes = 16u << 20;

// The high bit is tested first because an ASCII byte such as '0' (0x30) has the same low seven
// bits as a kanji row.
bool IsKanjiLead(unsigned char lead) {
    unsigned char row = lead & 0x7F;
    return lead >= 0x80 && row >= 0x30 && row <= 0x74;
}

// Rows and cells both start at 0x21 and hold 94 places, so the bytes B0 A1 give (0x30 - 0x21) * 94
// + 0 = 1410. Both bytes must lie in 0xA1 to 0xFE; others would index outside the table or hit
// another kanji's slot.
std::size_t Slot(unsigned char lead, unsigned char trail) {
    return static_cast<std::size_t>((lead & 0x7F) - 0x21) * 94 + ((trail & 0x7F) - 0x21);
}

// The number after a one-letter field name ("J3"), or 0.
unsigned char FieldNumber(std::string_view field, char name) {
    // A longer field that merely starts with the same letter gives 0 as well, since one character
    // that is not a digit rejects the whole field.
    if (field.size() < 2 || field[0] != name) return 0;
    unsigned value = 0;
    for (char c : field.substr(1)) {
        if (c < '0' || c > '9' || value > 99) return 0;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return static_cast<unsigned char>(value);
}

}  // namespace

std::optional<int> ParseLevel(std::string_view text) {
    if (text.size() != 2 || (text[0] != 'N' && text[0] != 'n') || text[1] < '1' || text[1] > '5')
        return std::nullopt;
    return text[1] - '0';
}

std::string LevelName(int level) {
    return "N" + std::to_string(level);
}

bool KanjiGrades::Load(const std::string& path, std::string* why) {
    std::string text;
    if (!ReadWholeFile(path, kMaxKanjidicBytes, "kanjidic", &text, why)) return false;
    Parse(text);
    // A readable file of another kind parses without an error, so the lack of any J grade is what
    // gives it away.
    if (count_ == 0) {
        *why = "no kanji with a grade in it: not a kanjidic file";
        return false;
    }
    return true;
}

void KanjiGrades::Parse(std::string_view text) {
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no '\n'; the min keeps the removal within the text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        // A kanji line is two EUC-JP bytes and a space, so headings and lines that start with
        // ASCII are passed over.
        if (line.size() < 3 || !IsKanjiLead(static_cast<unsigned char>(line[0])) || line[2] != ' ') continue;
        unsigned char trail = static_cast<unsigned char>(line[1]);
        if (trail < 0xA1 || trail == 0xFF) continue;
        Grades grades;
        // The fields up to the readings: "U4e9c B1 C7 G8 S7 ... J1 N43 ..."
        for (std::string_view rest = line.substr(3); !rest.empty();) {
            std::string_view field = rest.substr(0, rest.find(' '));
            rest.remove_prefix(std::min(rest.size(), field.size() + 1));
            if (field.empty()) continue;
            // Readings start with a high byte and meanings with '{'. Stopping there keeps a word
            // inside them from being taken for a grade.
            if (static_cast<unsigned char>(field[0]) >= 0x80 || field[0] == '{') break;
            if (unsigned char j = FieldNumber(field, 'J'); j >= 1 && j <= 4) grades.test = j;
            if (unsigned char g = FieldNumber(field, 'G'); g >= 1) grades.school = g;
        }
        if (grades.test != 0) count_++;
        grades_[Slot(static_cast<unsigned char>(line[0]), trail)] = grades;
    }
}

// The bytes must already be known to be a kanji's, as WordLevel checks before it calls this. The
// default case takes both J1 and a slot that no line filled, whose grade is 0.
int KanjiGrades::LevelOf(unsigned char lead, unsigned char trail) const {
    const Grades& g = grades_[Slot(lead, trail)];
    switch (g.test) {
        case 4:
            return 5;
        case 3:
            return 4;
        case 2:
            return g.school >= 1 && g.school <= 6 ? 3 : 2;
        default:
            return kLevelN1;
    }
}

// A smaller number is a harder level, so the minimum is kept: kanji of levels 5 and 3 make a word
// of level 3. The 0 at the start means no kanji yet and must not enter the minimum, or it would
// always win.
int KanjiGrades::WordLevel(std::string_view text) const {
    int level = 0;
    for (std::size_t i = 0; i < text.size(); i++) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) continue;
        if (lead == 0x8F) {  // JIS X 0212: a kanji kanjidic does not know
            level = kLevelN1;
            // These characters take three bytes; the loop's own step skips the third.
            i += 2;
            continue;
        }
        if (i + 1 >= text.size()) break;
        unsigned char trail = static_cast<unsigned char>(text[++i]);
        if (!IsKanjiLead(lead) || trail < 0xA1 || trail == 0xFF) continue;
        int kanji = LevelOf(lead, trail);
        level = level == 0 ? kanji : std::min(level, kanji);
    }
    return level;
}

KanaWords::KanaWords() {
    std::istringstream lines(kKanaWordsText);
    int level = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // A heading may stand anywhere in a line, and its level holds for the words after it
            // until the next heading, across lines.
            if (std::optional<int> heading = ParseLevel(word)) {
                level = *heading;
                continue;
            }
            std::optional<std::string> euc = euc::Utf8ToEucJp(word);
            // Words before the first heading are dropped, as are those with no EUC-JP form. A
            // repeated word keeps its first level and place, so `order_` and `words_` stay the
            // same size.
            if (!euc || level == 0 || words_.contains(*euc)) continue;
            words_[*euc] = Listed{level, order_.size()};
            order_.push_back(*euc);
        }
    }
}

int KanaWords::LevelOf(const std::string& word) const {
    auto found = words_.find(word);
    return found == words_.end() ? 0 : found->second.level;
}

std::size_t KanaWords::PlaceOf(const std::string& word) const {
    auto found = words_.find(word);
    // An unlisted word gets the place after the last one, so it sorts behind every listed word.
    return found == words_.end() ? order_.size() : found->second.place;
}

}  // namespace dicttool
