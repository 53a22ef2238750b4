// IsKanaText, HiraganaToKatakana and the two ways to hiragana: with the
// long-vowel rule that turns ー into the vowel of the kana in front of it, and
// as written, ー kept; and a reading without its particle markers.
#include "kana/kana_script.h"

#include <cstring>

#include "kana/euc_item.h"
#include "kana/kana_romaji.h"
#include "kana/romaji_kana.h"

static char katakanaResult[kKanaResultSize];
static char hiraganaResult[kKanaResultSize];
static char asWrittenResult[kKanaResultSize];
static char unmarkedResult[kKanaResultSize];

namespace {

constexpr unsigned char kLongVowelTrail = 0xBC;  // ー is A1 BC

// An item of `size` bytes at position i fits when the terminator still does.
int FitsAt(int i, int size) {
    return i + size <= kKanaResultSize - 1;
}

// The hiragana for a long-vowel mark at position i of result: the vowel
// of the character in front of it, found through its romaji. 0 when there is
// none, and the mark stays.
int LongVowelKana(const char* result, int i, char* kana) {
    const char before[3] = {result[i - 2], result[i - 1], '\0'};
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
        if (IsParticleMarkerAt(text, i) || lead == kSpace) {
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

namespace {

// Both ways to hiragana, into `result`: katakana with a hiragana become it,
// the rest is copied; a long-vowel mark follows the long-vowel rule when
// `longVowels` is set and is copied when not.
const char* ToHiragana(const char* text, char* result, int longVowels) {
    result[0] = '\0';
    int limit = ConvertedLength(text, kKanaResultSize);
    if (!IsKanaText(text)) return text;

    int i = 0;
    while (i < limit) {
        unsigned char lead = ByteAt(text, i);
        if (IsParticleMarkerAt(text, i) || lead == kSpace) {
            if (!FitsAt(i, 1)) break;
            result[i] = static_cast<char>(lead);
            i += 1;
            continue;
        }
        unsigned char trail = ByteAt(text, i + 1);
        if (trail == 0 || !FitsAt(i, 2)) break;
        char out[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        if (RowOf(lead) == kRowAlphanumeric) {
            // kept as it is
        } else if (lead == kSymbolLead && trail == kLongVowelTrail && longVowels) {
            if (i < 2) {
                result[0] = '\0';
                return nullptr;
            }
            LongVowelKana(result, i, out);
        } else if (lead == kSymbolLead || (RowOf(lead) == kRowKatakana && HasNoHiragana(trail))) {
            // symbols, and ヴ ヵ ヶ, which have no hiragana, are kept
        } else {
            out[0] = static_cast<char>(kHiraganaLead);
        }
        result[i] = out[0];
        result[i + 1] = out[1];
        i += 2;
    }
    result[i] = '\0';
    return result;
}

}  // namespace

const char* KatakanaToHiragana(const char* text) {
    return ToHiragana(text, hiraganaResult, 1);
}

const char* KatakanaToHiraganaAsWritten(const char* text) {
    return ToHiragana(text, asWrittenResult, 0);
}

const char* ReadingWithoutMarkers(const char* text) {
    int limit = ConvertedLength(text, kKanaResultSize);
    int out = 0;
    int i = 0;
    while (i < limit) {
        if (IsParticleMarkerAt(text, i)) {
            i += 1;
            continue;
        }
        int size = ByteAt(text, i) >= 0x80 ? 2 : 1;
        if ((size == 2 && ByteAt(text, i + 1) == 0) || !FitsAt(out, size)) break;
        std::memcpy(unmarkedResult + out, text + i, static_cast<size_t>(size));
        out += size;
        i += size;
    }
    unmarkedResult[out] = '\0';
    return unmarkedResult;
}
