// IsKanaText, HiraganaToKatakana and KatakanaToHiragana, with the long-vowel
// rule that turns ー into the vowel of the kana in front of it.
#include "kana/kana_script.h"

#include <cstring>

#include "kana/euc_item.h"
#include "kana/kana_romaji.h"
#include "kana/romaji_kana.h"

static char katakanaResult[kKanaResultSize];
static char hiraganaResult[kKanaResultSize];

namespace {

constexpr unsigned char kLongVowelTrail = 0xBC;  // ー is A1 BC

// An item of `size` bytes at position i fits when the terminator still does.
int FitsAt(int i, int size) {
    return i + size <= kKanaResultSize - 1;
}

// The hiragana for a long-vowel mark at position i of the result: the vowel
// of the character in front of it, found through its romaji. 0 when there is
// none, and the mark stays.
int LongVowelKana(int i, char* kana) {
    const char before[3] = {hiraganaResult[i - 2], hiraganaResult[i - 1], '\0'};
    char romaji[kKanaResultSize];
    std::strncpy(romaji, KanaToRomaji(before), sizeof romaji - 1);
    romaji[sizeof romaji - 1] = '\0';
    size_t length = std::strlen(romaji);
    if (length == 0) return 0;

    const char vowel[2] = {romaji[length - 1], '\0'};
    char jis[8] = "";
    if (!RomajiToKana(vowel, jis, sizeof jis) || jis[0] == '\0') return 0;
    kana[0] = static_cast<char>(jis[0] | 0x80);
    kana[1] = static_cast<char>(jis[1] | 0x80);
    return 1;
}

}  // namespace

int IsKanaText(const char* text) {
    return AcceptsKanaItems(text, 1);
}

const char* HiraganaToKatakana(const char* text) {
    katakanaResult[0] = '\0';
    int limit = ConvertedLength(text, kKanaResultSize);
    if (!IsHiraganaText(text)) return text;

    int i = 0;
    while (i < limit) {
        unsigned char lead = ByteAt(text, i);
        if (lead == kParticleMarker || lead == kSpace) {
            if (!FitsAt(i, 1)) break;
            katakanaResult[i] = static_cast<char>(lead);
            i += 1;
            continue;
        }
        unsigned char trail = ByteAt(text, i + 1);
        if (trail == 0 || !FitsAt(i, 2)) break;
        bool keep = RowOf(lead) == kRowAlphanumeric || lead == kSymbolLead;
        katakanaResult[i] = static_cast<char>(keep ? lead : kKatakanaLead);
        katakanaResult[i + 1] = static_cast<char>(trail);
        i += 2;
    }
    katakanaResult[i] = '\0';
    return katakanaResult;
}

const char* KatakanaToHiragana(const char* text) {
    hiraganaResult[0] = '\0';
    int limit = ConvertedLength(text, kKanaResultSize);
    if (!IsKanaText(text)) return text;

    int i = 0;
    while (i < limit) {
        unsigned char lead = ByteAt(text, i);
        if (lead == kParticleMarker || lead == kSpace) {
            if (!FitsAt(i, 1)) break;
            hiraganaResult[i] = static_cast<char>(lead);
            i += 1;
            continue;
        }
        unsigned char trail = ByteAt(text, i + 1);
        if (trail == 0 || !FitsAt(i, 2)) break;
        char out[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        if (RowOf(lead) == kRowAlphanumeric) {
            // kept as it is
        } else if (lead == kSymbolLead && trail == kLongVowelTrail) {
            if (i < 2) {
                hiraganaResult[0] = '\0';
                return nullptr;
            }
            LongVowelKana(i, out);
        } else if (lead != kSymbolLead) {
            out[0] = static_cast<char>(kHiraganaLead);
        }
        hiraganaResult[i] = out[0];
        hiraganaResult[i + 1] = out[1];
        i += 2;
    }
    hiraganaResult[i] = '\0';
    return hiraganaResult;
}
