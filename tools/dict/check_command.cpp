// `sunaro-dict check FILE`: what the popup makes of every line, one finding
// per line and problem, then the counts. Lines are counted as the program
// counts them: a line longer than 511 bytes is several lines.
#include <cstdio>
#include <string>
#include <vector>

#include "command_args.h"
#include "commands.h"
#include "dictionary/text_encoding.h"
#include "entry_fit.h"
#include "euc_convert/euc_convert.h"
#include "field_scan.h"
#include "gloss_split.h"
#include "line_pieces.h"
#include "reading_forms.h"

namespace dicttool {

namespace {

// Reports what the popup would lose or garble in a dictionary file. The file is read as pieces,
// the lines as the program sees them, and the encoding is guessed once from the whole text. Each
// piece that can be shown is then checked against both the popup's parse and a scan of the uncut
// field lengths. A shared Report prints each finding as it comes and gathers the counts for the
// summary and exit status.
const char kCheckUsage[] =
    "usage: sunaro-dict check FILE\n"
    "Tells for every line of a Sunaro dictionary what the popup will do with it:\n"
    "text that is not EUC-JP (UTF-8, Shift_JIS), no popup, fields cut, glosses\n"
    "with unbalanced brackets, glosses beyond ten, glosses ended early by '^',\n"
    "lines split at 511 bytes, lines after the first 1000 (never shown), and a\n"
    "last line without a line end. Exit status: 0 when every line gives a full\n"
    "popup, 1 when something was found, 2 when the file cannot be read.\n";

// The values index both Report::counts and kKindNames, so a new kind goes before kKinds, with its
// name at the same position in the table.
enum Kind {
    kNotEucJp,
    kNoPopup,
    kFieldCut,
    kBrackets,
    kBeyondTen,
    kCaret,
    kSplit,
    kUnended,
    kNeverShown,
    kKinds
};

const char* const kKindNames[kKinds] = {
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

// Keeps two tallies: counts grows with each finding, flaggedLines once per line. A line with two
// glosses cut adds 2 to the kFieldCut count but 1 to flaggedLines.
struct Report {
    std::size_t counts[kKinds] = {};
    std::size_t flaggedLines = 0;
    bool lineFlagged = false;

    // Relies on CheckPiece clearing lineFlagged at the start of each line; without that,
    // flaggedLines would stop at 1 for the whole file.
    void Finding(std::size_t line, const std::string& headword, Kind kind, const std::string& text) {
        std::printf("line %zu (%s): %s\n", line, headword.c_str(), text.c_str());
        counts[kind]++;
        if (!lineFlagged) flaggedLines++;
        lineFlagged = true;
    }
};

std::string Cut(const char* field, std::size_t length, std::size_t limit) {
    return std::string(field) + " of " + std::to_string(length) + " bytes cut to " + std::to_string(limit);
}

// Looks at the piece in two ways: ParseAsPopup gives the record the popup would hold, ScanFields
// the full field lengths, which show what was cut. The checks are independent, so one line can
// give several findings.
void CheckPiece(const LinePiece& piece, std::size_t number, std::size_t total, int encoding, Report* report) {
    EntryRecord record;
    bool shows = ParseAsPopup(piece.text, &record);
    std::string headword = euc::EucJpToUtf8(record.headword);
    FieldScan scan = ScanFields(piece.text);

    report->lineFlagged = false;
    // When the file as a whole is not EUC-JP, the line's own bytes are guessed again, so a line
    // that still reads as EUC-JP is not flagged.
    if (encoding != kEncodingEucJp &&
        GuessTextEncoding(piece.text.data(), static_cast<int>(piece.text.size())) != kEncodingEucJp) {
        report->Finding(number, headword, kNotEucJp,
                        std::string("not EUC-JP text (the file looks like ") + TextEncodingName(encoding) +
                            "): the popup draws it as garbage");
    }
    if (piece.split) {
        report->Finding(number, headword, kSplit,
                        "longer than 511 bytes: the program reads its first 511 bytes as this line "
                        "and the rest as line " +
                            std::to_string(number + 1));
    }
    if (!shows) {
        report->Finding(number, headword, kNoPopup, "no popup: no reading, and the headword is not kana");
    }
    if (scan.headword > kMaxHeadwordBytes) {
        report->Finding(number, headword, kFieldCut, Cut("headword", scan.headword, kMaxHeadwordBytes));
    }
    if (scan.reading > kMaxReadingBytes) {
        report->Finding(number, headword, kFieldCut, Cut("reading", scan.reading, kMaxReadingBytes));
    }
    for (std::size_t g = 0; g < scan.glosses.size() && g < kMaxGlossCount; g++) {
        std::string name = "gloss " + std::to_string(g + 1);
        if (scan.glosses[g] > kMaxGlossBytes) {
            // A gloss that is too long is reported as cut and its brackets are not examined, since
            // the cut itself may have removed a closing one.
            report->Finding(number, headword, kFieldCut, Cut(name.c_str(), scan.glosses[g], kMaxGlossBytes));
        } else if (static_cast<int>(g) < record.glossCount && !BracketsBalance(record.glosses[g])) {
            // The scan can list more glosses than the record holds, so the index is compared with
            // glossCount before record.glosses is read.
            report->Finding(number, headword, kBrackets,
                            name + " has unbalanced brackets: " + euc::EucJpToUtf8(record.glosses[g]));
        }
    }
    if (scan.glosses.size() > kMaxGlossCount) {
        report->Finding(number, headword, kBeyondTen,
                        std::to_string(scan.glosses.size()) + " glosses: only the first ten are shown");
    }
    if (scan.caretCut) {
        report->Finding(number, headword, kCaret,
                        "'^' ends the glosses after gloss " + std::to_string(record.glossCount) +
                            ": the rest of the line is not shown");
    }
    // The count is learned only by reading past the end, and line numbers
    // stop at 1000: a last line without LF is lost from then on.
    if (number == total && !piece.ended && !piece.split && total < kShownLines) {
        report->Finding(number, headword, kUnended,
                        "no line end: once the program has learned the number of lines, it never shows "
                        "this last line");
    }
}

}  // namespace

// Returns 2 for bad usage or an unreadable file, 1 when something was found and 0 otherwise.
// Findings and counts go to stdout, usage and read errors to stderr.
int RunCheck(int argc, char** argv) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        std::fputs(kCheckUsage, stdout);
        return 0;
    }
    if (RefuseUnknownOption("check", argc, argv)) return 2;
    if (argc != 1) {
        std::fputs("sunaro-dict check: needs one FILE (try sunaro-dict check --help)\n", stderr);
        return 2;
    }
    std::string path = argv[0];
    std::optional<std::vector<LinePiece>> pieces = ReadLinePieces(path);
    if (!pieces) {
        std::fprintf(stderr, "sunaro-dict check: cannot read %s\n", path.c_str());
        return 2;
    }

    std::string text;
    // The guess is made on all pieces joined, as a short line alone may hold too little Japanese
    // to tell the encoding.
    for (const LinePiece& piece : *pieces) text += piece.text;
    int encoding = GuessTextEncoding(text.data(), static_cast<int>(text.size()));
    if (encoding != kEncodingEucJp) {
        std::printf("%s: the text is %s, not EUC-JP: the popup draws its Japanese as garbage", path.c_str(),
                    TextEncodingName(encoding));
        // With an unknown encoding there is no name to give iconv, so the hint is left out.
        if (encoding != kEncodingUnknown)
            std::printf(" (iconv -f %s -t EUC-JP converts it)", TextEncodingName(encoding));
        std::printf("\n");
    }

    Report report;
    std::size_t total = pieces->size();
    std::size_t shown = total < kShownLines ? total : kShownLines;
    // Line numbers start at 1 and the vector at 0. Lines past the shown limit are not checked one
    // by one.
    for (std::size_t n = 1; n <= shown; n++) CheckPiece((*pieces)[n - 1], n, total, encoding, &report);
    if (total > kShownLines) {
        std::printf("lines %zu to %zu: never shown: the program picks only lines 1 to %zu\n", kShownLines + 1,
                    total, kShownLines);
        // Set directly and not through Finding, so flaggedLines covers shown lines alone and the
        // subtraction below cannot go under zero. A file of 1200 lines gives 200 here.
        report.counts[kNeverShown] = total - kShownLines;
    }
    if (total == 0) std::printf("%s: the file is empty: no popup\n", path.c_str());

    // With 1200 lines, 1000 of them shown and 30 flagged, this prints 970.
    std::printf("%zu lines: %zu give a full popup\n", total, shown - report.flaggedLines);
    for (int kind = 0; kind < kKinds; kind++)
        std::printf("  %s: %zu\n", kKindNames[kind], report.counts[kind]);

    // An empty file counts as a finding, and so does a wrong overall encoding even when no single
    // line was flagged.
    bool found = total == 0 || report.flaggedLines > 0 || total > kShownLines || encoding != kEncodingEucJp;
    return found ? 1 : 0;
}

}  // namespace dicttool
