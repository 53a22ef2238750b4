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

const char kShowUsage[] =
    "usage: sunaro-dict show FILE N\n"
    "Prints line N of a Sunaro dictionary (from 1, counted as the program counts,\n"
    "so a line longer than 511 bytes is several lines) as the popup shows it:\n"
    "the headword, the reading in the forms Kanji, Hiragana, Katakana and Romaji,\n"
    "and the numbered glosses.\n";

}  // namespace

// Returns 0 when the line was found, even if it gives no popup, 1 when the file has fewer lines
// than N, and 2 for bad arguments or an unreadable file. argv starts at the command's own
// arguments, so argv[0] is FILE and argv[1] is N.
int RunShow(int argc, char** argv) {
    if (argc == 1 && (std::string(argv[0]) == "--help" || std::string(argv[0]) == "-h")) {
        std::fputs(kShowUsage, stdout);
        return 0;
    }
    if (RefuseUnknownOption("show", argc, argv)) return 2;
    // argv[1] is read only when there are exactly two arguments. A missing number and one that
    // does not parse both end as nullopt and share the message below.
    std::optional<std::uint64_t> number = argc == 2 ? ParseNumber(argv[1], 1000000000) : std::nullopt;
    if (!number || *number == 0) {
        std::fputs("sunaro-dict show: needs a FILE and a line number from 1 (try sunaro-dict show --help)\n",
                   stderr);
        return 2;
    }
    std::optional<std::vector<LinePiece>> pieces = ReadLinePieces(argv[0]);
    if (!pieces) {
        std::fprintf(stderr, "sunaro-dict show: cannot read %s\n", argv[0]);
        return 2;
    }
    // With the refusal of 0 above, this keeps the index N - 1 in range: for 5 pieces, N = 5 reads
    // index 4 and N = 6 returns 1.
    if (*number > pieces->size()) {
        std::fprintf(stderr, "sunaro-dict show: %s has %zu lines, no line %llu\n", argv[0], pieces->size(),
                     static_cast<unsigned long long>(*number));
        return 1;
    }

    EntryRecord record;
    // The result is kept and not acted on at once, because the headword is printed whether or not
    // there is a popup.
    bool shows = ParseAsPopup((*pieces)[*number - 1].text, &record);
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
    // The Kanji and Hiragana rows print the same string, so it is converted once. The temporary
    // strings behind the other c_str() calls live until printf returns.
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
