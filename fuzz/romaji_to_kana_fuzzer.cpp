// Romaji appended to a kana buffer. The first input byte chooses the
// buffer's size (1 to 128 bytes, allocated exactly, so a write past it is
// caught), the second how much of it already holds text; the rest is the
// romaji.
#include <cstring>

#include "fuzz_input.h"
#include "kana/romaji_kana.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    int kanaSize = data[0] % 128 + 1;
    int held = data[1] % kanaSize;
    std::vector<char> romaji = fuzz::AsText(data + 2, size - 2);

    std::vector<char> kana(static_cast<std::size_t>(kanaSize), 'a');
    kana[static_cast<std::size_t>(held)] = '\0';
    RomajiToKana(romaji.data(), kana.data(), kanaSize);
    FUZZ_CHECK(fuzz::Terminated(kana.data(), kana.size()));
    FUZZ_CHECK(std::strlen(kana.data()) >= static_cast<std::size_t>(held) ||
               std::strlen(kana.data()) == 2);  // a lone symbol replaces the text
    return 0;
}
