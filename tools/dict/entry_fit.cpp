// Fitting an EDICT entry into one popup-sized dictionary line.
#include "entry_fit.h"

#include "euc_convert/euc_convert.h"
#include "gloss_split.h"

namespace dicttool {

namespace {

bool IsPlainAscii(const std::string& text) {
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        // Refuses control characters, DEL (0x7F) and every byte with the high bit set.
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

FitVerdict FitEntry(const EdictEntry& entry, std::string* line) {
    const std::string& headword = entry.headword;
    const std::string& reading = entry.reading;

    // The finished line ends the headword at its first space and the reading at its first ']', so
    // either character inside its field would shift the fields after it.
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

    // Each EDICT gloss is kept with all its pieces or not at all.
    std::string glosses;
    std::size_t count = 0;
    // `length` counts what the finished line will hold so far, so the test against kMaxLineBytes
    // needs no later correction.
    std::size_t length = head.size() + 1;  // the LF
    for (const std::string& gloss : entry.glosses) {
        if (count == kMaxGlossCount) break;
        if (gloss.empty() || !IsPlainAscii(gloss) || gloss.find('^') != std::string::npos) continue;
        std::optional<std::vector<std::string>> pieces = SplitGloss(gloss, kMaxGlossBytes);
        // This comes before the test for room, so an unsplittable gloss refuses the entry even if
        // the line was already too full to take it. Once ten glosses are kept, later ones are not
        // looked at.
        if (!pieces) return FitVerdict::kGlossTooLong;
        std::size_t bytes = 0;
        for (const std::string& piece : *pieces) bytes += piece.size() + 1;
        // With 9 glosses kept, one that splits into two pieces would make 11, so the loop stops
        // there. Later glosses are not tried even if a shorter one would fit, which keeps the
        // result an unbroken run of the usable glosses.
        if (count + pieces->size() > kMaxGlossCount || length + bytes > kMaxLineBytes) break;
        for (const std::string& piece : *pieces) glosses += piece + "/";
        count += pieces->size();
        length += bytes;
    }
    // `line` is written only after this last refusal, so the caller's string is unchanged for
    // every verdict but kFits.
    if (count == 0) return FitVerdict::kNoGlosses;

    *line = head + glosses + "\n";
    return FitVerdict::kFits;
}

}  // namespace dicttool
