// Every conversion over random and adversarial byte strings: each text sits in
// an allocation of exactly its size, so a read past its terminator or a write
// past a result buffer shows under the address sanitizer. The results must be
// the text itself or a terminated string within the result buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "kana/kana_romaji.h"
#include "kana/kana_script.h"
#include "kana/romaji_kana.h"

namespace {

// A NUL-terminated copy on the heap with no byte to spare.
std::unique_ptr<char[]> Exact(const std::string& bytes) {
    auto text = std::make_unique<char[]>(bytes.size() + 1);
    std::memcpy(text.get(), bytes.c_str(), bytes.size() + 1);
    return text;
}

testing::AssertionResult SoundResult(const char* result, const char* text, const char* buffer) {
    if (result == text) return testing::AssertionSuccess();
    if (result != buffer) return testing::AssertionFailure() << "neither the text nor the result buffer";
    if (std::memchr(result, '\0', kKanaResultSize) == nullptr)
        return testing::AssertionFailure() << "result not terminated within its buffer";
    return testing::AssertionSuccess();
}

void ConvertAll(const std::string& bytes) {
    static const char* const romajiBuffer = KanaToRomaji("");
    static const char* const katakanaBuffer = HiraganaToKatakana("");
    static const char* const hiraganaBuffer = KatakanaToHiragana("");
    auto text = Exact(bytes);
    SCOPED_TRACE(testing::Message() << "length " << bytes.size());

    IsHiraganaText(text.get());
    IsKanaText(text.get());
    EXPECT_TRUE(SoundResult(KanaToRomaji(text.get()), text.get(), romajiBuffer));
    EXPECT_TRUE(SoundResult(HiraganaToKatakana(text.get()), text.get(), katakanaBuffer));
    const char* hiragana = KatakanaToHiragana(text.get());
    if (hiragana != nullptr) {
        EXPECT_TRUE(SoundResult(hiragana, text.get(), hiraganaBuffer));
    }

    char kana[16] = "";
    RomajiToKana(text.get(), kana, sizeof kana);
    EXPECT_NE(std::memchr(kana, '\0', sizeof kana), nullptr);
    if (!bytes.empty()) AsciiToJisSymbol(bytes[0]);
}

// Bytes that steer the walks into their rules: particle marker, space, the
// symbol, alphanumeric, hiragana and katakana leads, the long-vowel mark's
// trail, the small tsu and small y trails, ASCII that passes as a lead.
const unsigned char kInteresting[] = {'w',  ' ',  0xA1, 0xA3, 0xA4, 0xA5, 0xBC, 0xC3, 0xE3, 0xE5,
                                      0xE7, 0xB7, '!',  '#',  '$',  't',  'c',  's',  'n'};

TEST(BadInput, RandomByteStrings) {
    std::mt19937 random(20240517);
    for (int length = 0; length <= 1000; length++) {
        for (int kind = 0; kind < 2; kind++) {
            std::string bytes(static_cast<size_t>(length), '\0');
            for (char& c : bytes) {
                unsigned value =
                    kind == 0 ? 1 + random() % 255 : kInteresting[random() % sizeof kInteresting];
                c = static_cast<char>(value);
            }
            ConvertAll(bytes);
        }
    }
}

TEST(BadInput, AdversarialByteStrings) {
    for (int length = 0; length <= 130; length++) {
        // a lone lead byte at the end, after single bytes and after whole kana
        for (unsigned char lead : {0xA1, 0xA3, 0xA4, 0xA5, 0x21, 0x23, 0x24}) {
            ConvertAll(std::string(static_cast<size_t>(length), ' ') + static_cast<char>(lead));
            std::string kana;
            while (kana.size() + 2 <= static_cast<size_t>(length)) kana += "\xA5\xAB";
            ConvertAll(kana + static_cast<char>(lead));
        }
        // the three-letter syllables, doubled and merged, that fill the romaji fastest
        for (const char* piece : {"\xA4\xB7", "\xA4\xC3\xA4\xC1\xA4\xE3", "\xA4\xC3", "\xA1\xA1", "w"}) {
            std::string text;
            while (text.size() < static_cast<size_t>(length)) text += piece;
            ConvertAll(text);
        }
        ConvertAll(std::string(static_cast<size_t>(length), 'w') + "\xA1\xBC");
        ConvertAll(std::string(static_cast<size_t>(length), '\xA1'));
        ConvertAll(std::string(static_cast<size_t>(length), 't'));
    }
    ConvertAll(std::string(1 << 20, '\xA4'));
    ConvertAll(std::string(1 << 20, 'n'));
}

}  // namespace
