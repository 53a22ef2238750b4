// Fitting an EDICT entry into one popup-sized dictionary line.
#include "entry_fit.h"

#include "euc_convert/euc_convert.h"

namespace dicttool {

namespace {

bool IsPlainAscii(const std::string& text) {
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) return false;
    }
    return true;
}

// The first byte's JIS row: 0x24 hiragana, 0x25 katakana.
bool StartsWithKana(const std::string& text) {
    if (text.empty()) return false;
    unsigned char row = static_cast<unsigned char>(text[0]) & 0x7F;
    return row == 0x24 || row == 0x25;
}

}  // namespace

std::string CutGloss(const std::string& gloss, std::size_t limit) {
    if (gloss.size() <= limit) return gloss;
    std::size_t cut = gloss.rfind(' ', limit);
    if (cut == std::string::npos || cut == 0) cut = limit;
    std::string out = gloss.substr(0, cut);
    while (!out.empty() && (out.back() == ' ' || out.back() == ',' || out.back() == ';')) out.pop_back();
    return out;
}

FitVerdict FitEntry(const EdictEntry& entry, std::string* line) {
    const std::string& headword = entry.headword;
    const std::string& reading = entry.reading;

    if (headword.find(' ') != std::string::npos || !euc::IsDrawableEucJp(headword) ||
        !euc::IsDrawableEucJp(reading) || reading.find(']') != std::string::npos) {
        return FitVerdict::kUndrawable;
    }
    if (headword.size() > kMaxHeadwordBytes) return FitVerdict::kHeadwordTooLong;
    if (reading.size() > kMaxReadingBytes) return FitVerdict::kReadingTooLong;
    if (reading.empty() && !StartsWithKana(headword)) return FitVerdict::kNoPopup;

    std::string head = headword;
    if (!reading.empty()) head += " [" + reading + "]";
    head += " /";

    std::vector<std::string> glosses;
    for (const std::string& gloss : entry.glosses) {
        if (glosses.size() == kMaxGlossCount) break;
        if (!IsPlainAscii(gloss) || gloss.find('^') != std::string::npos) continue;
        std::string cut = CutGloss(gloss);
        if (!cut.empty()) glosses.push_back(cut);
    }

    std::size_t length = head.size() + 1;  // the LF
    std::size_t kept = 0;
    while (kept < glosses.size() && length + glosses[kept].size() + 1 <= kMaxLineBytes) {
        length += glosses[kept].size() + 1;
        kept++;
    }
    if (kept == 0) return FitVerdict::kNoGlosses;

    *line = head;
    for (std::size_t g = 0; g < kept; g++) *line += glosses[g] + "/";
    *line += "\n";
    return FitVerdict::kFits;
}

}  // namespace dicttool
