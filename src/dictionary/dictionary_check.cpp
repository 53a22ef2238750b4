// The start's look at the lines of the dictionary, through the parser and
// the reading rule the popup uses, so the two never disagree on a line.
#include "dictionary/dictionary_check.h"

#include <cstdio>

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_reading.h"
#include "dictionary/entry_record.h"
#include "platform/kernel/regular_file.h"

// Returns how many of the lines read give no entry, with one message on stderr when there are
// some. An empty file returns 1 although no line was counted, so any result but 0 means a warning
// was printed. The buffers are static and overwritten by each call.
int WarnOfLinesWithNoEntry(const char* path) {
    static char line[kLineBufferSize];
    static EntryRecord entry;
    FILE* file = kernel::OpenRegularFileStream(path);
    // A file that cannot be opened gives 0 and no message here.
    if (file == nullptr) return 0;
    int lines = 0;
    int bad = 0;
    int firstBad = 0;
    while (lines < kAssumedLineCount && std::fgets(line, sizeof line, file) != nullptr) {
        lines++;
        ParseEntryLine(line, &entry);
        // bad is raised only for a failed line, and its old value 0 marks the first.
        if (!CompleteEntryReading(&entry) && bad++ == 0) firstBad = lines;
    }
    std::fclose(file);

    if (lines == 0) {
        std::fprintf(stderr, "sunaro: %s is empty: no popup will open\n", path);
        return 1;
    }
    // Tested before the single-line case, so a file whose only line is bad is told that no popup
    // will open at all.
    if (bad == lines) {
        std::fprintf(stderr,
                     "sunaro: no line of %s is an entry a popup can show (headword [reading] /gloss/, "
                     "in EUC-JP): no popup will open\n",
                     path);
    } else if (bad == 1) {
        std::fprintf(stderr, "sunaro: line %d of %s is no entry a popup can show: no popup opens for it\n",
                     firstBad, path);
    } else if (bad > 1) {
        std::fprintf(stderr,
                     "sunaro: %d of the first %d lines of %s are no entry a popup can show (the first is "
                     "line %d): no popup opens for them\n",
                     bad, lines, path, firstBad);
    }
    return bad;
}
