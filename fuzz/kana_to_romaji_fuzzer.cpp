// A reading through the kana-to-romaji conversion.
#include <cstring>

#include "fuzz_input.h"
#include "kana/kana_romaji.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text = fuzz::AsText(data, size);
    const char* romaji = KanaToRomaji(text.data());
    FUZZ_CHECK(romaji != nullptr);
    // A returned pointer to the input itself may be any length, so only a separate result must
    // stay under kKanaResultSize, NUL included.
    if (romaji != text.data()) FUZZ_CHECK(std::strlen(romaji) < kKanaResultSize);
    return 0;
}
