// A reading through the script conversions, chosen at build time:
// KANA_TO_KATAKANA 1 for hiragana to katakana, 0 for the two ways to
// hiragana. A converted item keeps its position, so the result is never
// longer than the text.
#include <cstring>

#include "fuzz_input.h"
#include "kana/kana_romaji.h"
#include "kana/kana_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> text = fuzz::AsText(data, size);
#if KANA_TO_KATAKANA
    const char* result = HiraganaToKatakana(text.data());
    FUZZ_CHECK(result != nullptr);
#else
    // As written: never null, and the same rules bound it.
    const char* spelled = KatakanaToHiraganaAsWritten(text.data());
    FUZZ_CHECK(spelled != nullptr);
    if (spelled != text.data()) FUZZ_CHECK(std::strlen(spelled) <= std::strlen(text.data()));
    const char* result = KatakanaToHiragana(text.data());
    if (result == nullptr) return 0;
#endif
    if (result != text.data()) {
        std::size_t length = std::strlen(result);
        FUZZ_CHECK(length < kKanaResultSize);
        FUZZ_CHECK(length <= std::strlen(text.data()));
    }
    return 0;
}
