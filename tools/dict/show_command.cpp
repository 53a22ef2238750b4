// `sunaro-dict show FILE N`: one line of a dictionary as the popup shows it,
// in UTF-8, with the reading in each of the four reading forms.
#include <cstdio>
#include <string>
#include <vector>

#include "command_args.h"
#include "commands.h"
#include "euc_convert/euc_convert.h"
#include "line_pieces.h"
#include "reading_forms.h"

namespace dicttool {

namespace {

// Reads a dictionary piece by piece up to the wanted line, parses that one piece as the popup
// would, and prints its parts converted from EUC-JP to UTF-8. Wrong operands, an unreadable file
// or a line past the end stop the run before any of the line is printed. A line that gives no
// popup is still a valid answer, reported with status 0.
const char kCommand[] = "sunaro-dict show";

const char kShowUsage[] =
    "usage: sunaro-dict show FILE N\n"
    "Prints line N of a Sunaro dictionary (from 1, counted as the program counts,\n"
    "so a line longer than 511 bytes is several lines) as the popup shows it:\n"
    "the headword, the reading in the forms Kanji, Hiragana, Katakana and Romaji,\n"
    "and the numbered glosses.\n";

}  // namespace

int RunShow(int argc, char** argv) {
    std::vector<std::string> operands;
    if (int code = HelpOrOperands(kCommand, kShowUsage, argc, argv, &operands); code >= 0) return code;
    // With any other count of operands the number stays empty, which the next test checks before
    // it reads the value.
    std::optional<std::uint64_t> number =
        operands.size() == 2 ? ParseNumber(operands[1], 1000000000) : std::nullopt;
    if (!number || *number == 0) return UsageError(kCommand, "needs a FILE and a line number from 1");
    const std::string& path = operands[0];

    LinePieceReader file;
    std::string why;
    if (!file.Open(path, &why)) return Failure(kCommand, "cannot read " + path + ": " + why);
    LinePiece piece;
    // Counts the pieces read, so after the loop `piece` holds line N. A line of 600 bytes, LF
    // included, comes as 511 and 89 bytes and counts as two.
    std::uint64_t count = 0;
    while (count < *number && file.Next(&piece)) count++;
    // Tested before the count: a failed read also leaves the count short and would otherwise be
    // reported as a file with too few lines.
    if (!file.Error().empty()) return Failure(kCommand, "cannot read " + path + ": " + file.Error());
    if (count < *number) {
        return Failure(kCommand,
                       path + " has " + std::to_string(count) + " lines, no line " + std::to_string(*number));
    }

    EntryRecord record;
    bool shows = ParseAsPopup(piece.text, &record);
    std::printf("Line %llu\n", static_cast<unsigned long long>(*number));
    if (*number > kShownLines)
        std::printf("(never shown: the program picks only lines 1 to %zu)\n", kShownLines);
    std::printf("Headword: %s\n", euc::EucJpToUtf8(record.headword).c_str());
    if (!shows) {
        std::puts("No popup: no reading, and the headword is not kana");
        return 0;
    }
    ReadingForms forms = MakeReadingForms(record.reading);
    std::string hiragana = euc::EucJpToUtf8(forms.hiragana);
    std::printf("Reading:\n  Kanji:    %s\n  Hiragana: %s\n  Katakana: %s\n  Romaji:   %s\n",
                hiragana.c_str(), hiragana.c_str(), euc::EucJpToUtf8(forms.katakana).c_str(),
                euc::EucJpToUtf8(forms.romaji).c_str());
    std::printf("Glosses:%s\n", record.glossCount == 0 ? " none" : "");
    for (int g = 0; g < record.glossCount; g++) {
        std::printf("  %d. %s\n", g + 1, euc::EucJpToUtf8(record.glosses[g]).c_str());
    }
    return 0;
}

}  // namespace dicttool
