// Any bytes through the encoding guess that the dictionary tool and the
// program's start make: one of the four answers, and nothing read past the
// text's length.
#include <vector>

#include "dictionary/text_encoding.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the input's bytes, with no terminator to read into.
    std::vector<char> bytes(data, data + size);
    int encoding = GuessTextEncoding(bytes.data(), static_cast<int>(bytes.size()));
    FUZZ_CHECK(encoding >= kEncodingEucJp && encoding <= kEncodingUnknown);
    return 0;
}
