// One line of a dictionary file read as a popup reads it: the first two
// input bytes choose the line (0 to 1,199, a little past the 1,000 lines a
// popup ever asks for), the rest is written as "sunaro.snr" in a scratch
// current directory. The line then goes through the entry parser.
#include <cstring>

#include "dictionary/dictionary_file.h"
#include "dictionary/entry_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (chdir(fuzz::ScratchFolder().c_str()) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    int count = (data[0] | data[1] << 8) % 1200;
    fuzz::WriteWholeFile("sunaro.snr", data + 2, size - 2);
    lineCount = kAssumedLineCount;

    std::vector<char> buffer(kLineBufferSize, 'x');
    FUZZ_CHECK(ReadDictionaryLine(buffer.data(), count) == 1);
    FUZZ_CHECK(fuzz::Terminated(buffer.data(), buffer.size()));
    FUZZ_CHECK(lineCount <= kAssumedLineCount && lineCount >= 0);
    if (count == 0) FUZZ_CHECK(buffer[0] == '\0');

    int line = PickRandomLine();
    FUZZ_CHECK(line >= 0 && line <= (lineCount > 0 ? lineCount : 0));

    static EntryRecord record;
    ParseEntryLine(buffer.data(), &record);
    return 0;
}
