// `sunaro-dict check FILE`: what the popup makes of every line, one finding
// per line and problem, then the counts. Lines are counted as the program
// counts them: a line longer than 511 bytes is several lines. The file is
// read one line at a time, and only the findings of the first 1000 lines,
// the ones the program shows, are kept until the end.
#include <cstdio>
#include <string>
#include <vector>

#include "command_args.h"
#include "commands.h"
#include "dictionary/text_encoding.h"
#include "euc_convert/euc_convert.h"
#include "line_check.h"
#include "line_pieces.h"
#include "reading_forms.h"

namespace dicttool {

namespace {

const char kCommand[] = "sunaro-dict check";

const char kCheckUsage[] =
    "usage: sunaro-dict check FILE\n"
    "Tells for every line of a Sunaro dictionary what the popup will do with it:\n"
    "text that is not EUC-JP (UTF-8, Shift_JIS), no popup, fields cut, glosses\n"
    "with unbalanced brackets, glosses beyond ten, glosses ended early by '^',\n"
    "lines split at 511 bytes, lines after the first 1000 (never shown), and a\n"
    "last line without a line end. FILE must be a regular file of at most 64 MB.\n"
    "Exit status: 0 when every line gives a full popup, 1 when something was\n"
    "found or the file cannot be read, 2 for a bad command line.\n";

struct LineFindings {
    std::size_t number;
    std::string headword;  // UTF-8
    std::vector<Finding> findings;
};

// The text's encoding told from all of it, a piece at a time: EUC-JP when
// every piece is, else what the first piece that is not looks like.
struct EncodingGuess {
    int encoding = kEncodingEucJp;

    void Add(const std::string& text) {
        if (encoding != kEncodingEucJp) return;
        encoding = GuessTextEncoding(text.data(), static_cast<int>(text.size()));
    }
};

std::string HeadwordOf(const std::string& line) {
    EntryRecord record;
    ParseAsPopup(line, &record);
    return euc::EucJpToUtf8(record.headword);
}

}  // namespace

int RunCheck(int argc, char** argv) {
    std::vector<std::string> operands;
    if (int code = HelpOrOperands(kCommand, kCheckUsage, argc, argv, &operands); code >= 0) return code;
    if (operands.size() != 1) return UsageError(kCommand, "needs one FILE");
    const std::string& path = operands[0];

    LinePieceReader file;
    std::string why;
    if (!file.Open(path, &why)) return Failure(kCommand, "cannot read " + path + ": " + why);

    std::vector<LineFindings> lines;
    std::size_t counts[kFindingKinds] = {};
    EncodingGuess encoding;
    std::size_t total = 0;
    LinePiece piece, last;
    while (file.Next(&piece)) {
        total++;
        encoding.Add(piece.text);
        if (total <= kShownLines) {
            std::vector<Finding> findings = CheckLine(piece, total);
            if (!findings.empty()) lines.push_back({total, HeadwordOf(piece.text), std::move(findings)});
        }
        last = piece;
    }
    if (!file.Error().empty()) return Failure(kCommand, "cannot read " + path + ": " + file.Error());

    // The count is learned only by reading past the end, and line numbers
    // stop at 1000: a last line without LF is lost from then on.
    if (total > 0 && total < kShownLines && !last.ended && !last.split) {
        Finding unended{kUnended,
                        "no line end: once the program has learned the number of lines, it never shows "
                        "this last line"};
        if (lines.empty() || lines.back().number != total)
            lines.push_back({total, HeadwordOf(last.text), {}});
        lines.back().findings.push_back(unended);
    }

    if (encoding.encoding != kEncodingEucJp) {
        const char* name = TextEncodingName(encoding.encoding);
        std::printf("%s: the text is %s, not EUC-JP: the popup draws its Japanese as garbage", path.c_str(),
                    name);
        if (encoding.encoding != kEncodingUnknown) std::printf(" (iconv -f %s -t EUC-JP converts it)", name);
        std::printf("\n");
    }
    for (const LineFindings& line : lines) {
        for (const Finding& finding : line.findings) {
            std::printf("line %zu (%s): %s\n", line.number, line.headword.c_str(), finding.text.c_str());
            counts[finding.kind]++;
        }
    }
    std::size_t shown = total < kShownLines ? total : kShownLines;
    if (total > kShownLines) {
        std::printf("lines %zu to %zu: never shown: the program picks only lines 1 to %zu\n", kShownLines + 1,
                    total, kShownLines);
        counts[kNeverShown] = total - kShownLines;
    }
    if (total == 0) std::printf("%s: the file is empty: no popup\n", path.c_str());

    std::printf("%zu lines: %zu give a full popup\n", total, shown - lines.size());
    for (int kind = 0; kind < kFindingKinds; kind++)
        std::printf("  %s: %zu\n", kFindingKindNames[kind], counts[kind]);

    bool found = total == 0 || !lines.empty() || total > kShownLines || encoding.encoding != kEncodingEucJp;
    return found ? kExitFailure : 0;
}

}  // namespace dicttool
