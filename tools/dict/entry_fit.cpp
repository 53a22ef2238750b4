// Fitting a study entry into one popup-sized dictionary line.
#include "entry_fit.h"

#include "euc_convert/euc_convert.h"
#include "sense_lines.h"

namespace dicttool {

namespace {

// A first character of JIS row 0x24 (hiragana) or 0x25 (katakana), as the
// popup makes a reading from: a lead byte, not the ASCII '$' or '%' whose
// low seven bits are those rows.
bool StartsWithKana(const std::string& text) {
    if (text.empty() || static_cast<unsigned char>(text[0]) < 0x80) return false;
    unsigned char row = static_cast<unsigned char>(text[0]) & 0x7F;
    return row == 0x24 || row == 0x25;
}

}  // namespace

FitVerdict FitEntry(const StudyEntry& entry, std::string* line) {
    const std::string& headword = entry.headword;
    const std::string& reading = entry.reading;

    if (headword.find(' ') != std::string::npos || !euc::IsDrawableEucJp(headword) ||
        !euc::IsDrawableEucJp(reading) || reading.find(']') != std::string::npos) {
        return FitVerdict::kUndrawable;
    }
    if (headword.size() > kMaxHeadwordBytes) return FitVerdict::kHeadwordTooLong;
    if (reading.size() > kMaxReadingBytes) return FitVerdict::kReadingTooLong;
    if (reading.empty() && !StartsWithKana(headword)) return FitVerdict::kNoPopup;
    if (entry.senses.empty()) return FitVerdict::kNoGlosses;

    std::string head = headword;
    if (!reading.empty()) head += " [" + reading + "]";
    head += " /";
    std::optional<std::vector<std::string>> glosses =
        SenseGlosses(entry.senses, kMaxGlossBytes, kMaxLineBytes - head.size() - 1);
    if (!glosses) return FitVerdict::kNoRoom;

    *line = head;
    for (const std::string& gloss : *glosses) *line += gloss + "/";
    *line += "\n";
    return FitVerdict::kFits;
}

const char* FitVerdictText(FitVerdict verdict) {
    switch (verdict) {
        case FitVerdict::kFits:
            return "fits";
        case FitVerdict::kUndrawable:
            return "headword or reading the popup cannot draw";
        case FitVerdict::kHeadwordTooLong:
            return "headword longer than 119 bytes";
        case FitVerdict::kReadingTooLong:
            return "reading longer than 59 bytes";
        case FitVerdict::kNoPopup:
            return "no reading and no kana headword";
        case FitVerdict::kNoGlosses:
            return "no meaning in plain letters";
        case FitVerdict::kNoRoom:
            return "meanings that do not fit the line";
    }
    return "";
}

}  // namespace dicttool
