// The checks of one line: its text, its fields and its glosses, read by the
// program's own parser.
#include "line_check.h"

#include "dictionary/text_encoding.h"
#include "entry_fit.h"
#include "euc_convert/euc_convert.h"
#include "field_scan.h"
#include "reading_forms.h"

namespace dicttool {

// The array's size is fixed by kFindingKinds: a name too many does not compile, but a name too few
// leaves a null pointer at the end.
const char* const kFindingKindNames[kFindingKinds] = {
    "not EUC-JP text",
    "no popup",
    "fields cut",
    "unbalanced brackets",
    "glosses beyond ten",
    "glosses ended by '^'",
    "split at 511 bytes",
    "last line without a line end",
    "never shown (after line 1000)",
};

namespace {

// For example, "reading of 72 bytes cut to 59".
std::string Cut(const std::string& field, std::size_t length, std::size_t limit) {
    return field + " of " + std::to_string(length) + " bytes cut to " + std::to_string(limit);
}

}  // namespace

// The line is read twice: ParseAsPopup gives the record the popup works from, and ScanFields gives
// the lengths before any limit, so a cut shows up as a raw length above its limit. No finding
// stops the later checks, so one line can yield several. `number` serves only to name the
// following line when this one is split.
std::vector<Finding> CheckLine(const LinePiece& piece, std::size_t number) {
    std::vector<Finding> findings;
    EntryRecord record;
    bool shows = ParseAsPopup(piece.text, &record);
    FieldScan scan = ScanFields(piece.text);

    if (GuessTextEncoding(piece.text.data(), static_cast<int>(piece.text.size())) != kEncodingEucJp)
        findings.push_back({kNotEucJp, "not EUC-JP text: the popup draws it as garbage"});
    if (piece.split) {
        findings.push_back({kSplit,
                            "longer than 511 bytes: the program reads its first 511 bytes as this line "
                            "and the rest as line " +
                                std::to_string(number + 1)});
    }
    if (!shows) findings.push_back({kNoPopup, "no popup: no reading, and the headword is not kana"});
    if (scan.headword > kMaxHeadwordBytes)
        findings.push_back({kFieldCut, Cut("headword", scan.headword, kMaxHeadwordBytes)});
    if (scan.reading > kMaxReadingBytes)
        findings.push_back({kFieldCut, Cut("reading", scan.reading, kMaxReadingBytes)});
    // Glosses past the tenth are not checked one by one; the single finding after the loop covers
    // them.
    for (std::size_t g = 0; g < scan.glosses.size() && g < kMaxGlossCount; g++) {
        std::string name = "gloss " + std::to_string(g + 1);
        if (scan.glosses[g] > kMaxGlossBytes) {
            findings.push_back({kFieldCut, Cut(name, scan.glosses[g], kMaxGlossBytes)});
        } else if (static_cast<int>(g) < record.glossCount && !BracketsBalance(record.glosses[g])) {
            findings.push_back(
                {kBrackets, name + " has unbalanced brackets: " + euc::EucJpToUtf8(record.glosses[g])});
        }
    }
    if (scan.glosses.size() > kMaxGlossCount) {
        findings.push_back(
            {kBeyondTen, std::to_string(scan.glosses.size()) + " glosses: only the first ten are shown"});
    }
    // A '^' after a closing '/' with nothing but the line end behind it hides no text, so
    // ScanFields does not set this flag for it.
    if (scan.caretCut) {
        findings.push_back({kCaret, "'^' ends the glosses after gloss " + std::to_string(record.glossCount) +
                                        ": the rest of the line is not shown"});
    }
    return findings;
}

// `open` is a stack of the brackets not yet closed, and a closing one must match the latest. "(a
// [b])" passes, while "(a [b)]" fails at ')' because '[' is on top. Text without brackets passes.
bool BracketsBalance(std::string_view text) {
    std::string open;
    for (char c : text) {
        if (c == '(' || c == '[') open += c;
        if (c == ')' || c == ']') {
            if (open.empty() || open.back() != (c == ')' ? '(' : '[')) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

}  // namespace dicttool
