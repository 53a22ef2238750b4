// Reading one line of the dictionary file, and learning its length from the
// stream's end-of-file indicator on the way.
#include "dictionary/dictionary_file.h"

#include <cstdio>

#include "datafiles/data_files.h"
#include "platform/kernel/regular_file.h"

char lineBuffer[kLineBufferSize];
std::int16_t lineCount = kAssumedLineCount;

// The stream's buffer: the walk to a line reads the file in pieces of this
// size, a few host reads per popup instead of one for every 4 KB.
static char streamBuffer[32 * 1024];

int ReadDictionaryLine(char* buffer, int count) {
    char path[kDataPathSize];
    FILE* file;
    int i;

    buffer[0] = 0;
    // Looked for anew at each popup, so a Program Path set in the path
    // dialog counts at once; the browser's current folder never does.
    if (!FindDictionaryFile(path)) return 0;
    // Read-only: the program never writes the dictionary, and one on
    // read-only media must still give popups. Only a regular file is read:
    // a FIFO in its place would stop the program at the first popup.
    file = kernel::OpenRegularFileStream(path);
    if (file == nullptr) return 0;
    std::setvbuf(file, streamBuffer, _IOFBF, sizeof streamBuffer);

    for (i = 0; i < count; i++) {
        if (std::feof(file)) {
            // The read before this pass found the end: line i - 1 was the
            // last one. A count is only ever lowered.
            if (i - 1 < lineCount) lineCount = static_cast<std::int16_t>(i - 1);
            break;
        }
        if (std::fgets(buffer, kLineBufferSize, file) == nullptr && std::ferror(file)) {
            // A failed read may leave the buffer unterminated, and says
            // nothing about the file's length: no line, count kept.
            buffer[0] = 0;
            std::fclose(file);
            return 0;
        }
    }
    std::fclose(file);
    return 1;
}
