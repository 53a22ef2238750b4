// IsHiraganaText, LookupKanaRomaji and KanaToRomaji.
//
// The romaji result holds at most 119 letters. A reading fits easily (a
// 59-byte reading gives at most 88 letters); a longer text is converted up to
// the last kana whose romaji fits whole, so the result never ends in a torn
// syllable and nothing is written past the buffer.
#include "kana/kana_romaji.h"

#include <cstring>

#include "kana/euc_item.h"

static char romajiResult[kKanaResultSize];

namespace {

constexpr unsigned char kLongVowelTrail = 0xBC;  // ー is A1 BC
constexpr char kSyllabicN[] = "\xA4\xF3";        // ん

int IsVowel(char c) {
    return c != '\0' && std::strchr("aiueo", c) != nullptr;
}

struct RomajiWriter {
    int length = 0;
    int full = 0;

    // Appends the whole piece or, when it does not fit, nothing and marks the
    // result full.
    int Append(const char* piece, int pieceLength) {
        if (full || length + pieceLength > kKanaResultSize - 1) {
            full = 1;
            return 0;
        }
        std::memcpy(romajiResult + length, piece, static_cast<size_t>(pieceLength));
        length += pieceLength;
        romajiResult[length] = '\0';
        return 1;
    }

    // Writes `romaji` over what stands from `start` on, when it fits.
    int ReplaceFrom(int start, const char* romaji) {
        int n = static_cast<int>(std::strlen(romaji));
        if (full || start + n > kKanaResultSize - 1) {
            full = 1;
            return 0;
        }
        std::memcpy(romajiResult + start, romaji, static_cast<size_t>(n) + 1);
        length = start + n;
        return 1;
    }

    // A small ya, yu or yo merges with the syllable written before it:
    // shi, chi and ji lose their i (sha, chu, jo); any other syllable takes a
    // y (kya, nyo); with nothing before it, the vowel stands alone.
    int MergeSmallY(char vowel) {
        int m = length;
        if ((m >= 3 && (romajiResult[m - 3] == 's' || romajiResult[m - 3] == 'c')) ||
            (m >= 2 && romajiResult[m - 2] == 'j')) {
            romajiResult[m - 1] = vowel;
            return 1;
        }
        if (m >= 1) {
            if (!Append(&vowel, 1)) return 0;
            romajiResult[m - 1] = 'y';
            return 1;
        }
        return Append(&vowel, 1);
    }

    char Last() const { return length > 0 ? romajiResult[length - 1] : '\0'; }
};

// The extended syllable of `kana` and the small vowel after it, or null.
const char* ExtendedSyllable(const char* kana, const char* small) {
    for (const ExtendedSyllableRow& row : ExtendedSyllableTable) {
        if (std::strcmp(row.kana, kana) == 0 && std::strcmp(row.small, small) == 0) return row.romaji;
    }
    return nullptr;
}

// What the walk remembers of the kana in front of the current item.
struct KanaBefore {
    char kana[3] = "";      // the kana itself; empty when the item before was no kana
    int syllableStart = 0;  // where its syllable begins in the result
    char vowel = '\0';      // the vowel it ends in, which a long-vowel mark repeats

    void Clear() {
        kana[0] = '\0';
        vowel = '\0';
    }
};

}  // namespace

int IsHiraganaText(const char* text) {
    return AcceptsKanaItems(text, 0);
}

int LookupKanaRomaji(const char* kana, char* romaji) {
    romaji[0] = '\0';
    for (const KanaRomajiRow& row : KanaRomajiTable) {
        if (std::strcmp(row.kana, kana) == 0) {
            std::strcpy(romaji, row.romaji);
            return 1;
        }
    }
    return 0;
}

const char* KanaToRomaji(const char* text) {
    romajiResult[0] = '\0';
    int limit = ConvertedLength(text, kKanaResultSize);
    if (!IsHiraganaText(text)) return text;

    RomajiWriter out;
    KanaBefore before;
    int doubling = 0;
    int i = 0;
    while (i < limit && !out.full) {
        unsigned char lead = ByteAt(text, i);
        if (IsParticleMarkerAt(text, i)) {
            // The marker and the particle's kana after it read together: "wa"
            // for は, "e" for へ.
            int isE = lead == kParticleMarkerE;
            out.Append(isE ? "e" : "wa", isE ? 1 : 2);
            before.Clear();
            before.vowel = isE ? 'e' : 'a';
            i += 3;
            continue;
        }
        if (lead == kSpace) {
            out.Append(" ", 1);
            before.Clear();
            i += 1;
            continue;
        }
        unsigned char trail = ByteAt(text, i + 1);
        if (trail == 0) break;  // a lead byte with no trail: the text ends here
        i += 2;

        if (lead == kSymbolLead && trail == kLongVowelTrail) {
            // ー lengthens the vowel in front of it (koohii); it stays silent
            // after anything that does not end in a vowel.
            char vowel = before.vowel;
            if (vowel != '\0') out.Append(&vowel, 1);
            before.Clear();
            before.vowel = vowel;
            continue;
        }
        if (lead == kSymbolLead && trail == 0xA1) {
            out.Append("  ", 2);
        } else if (RowOf(lead) == kRowAlphanumeric) {
            char letter = static_cast<char>(trail & 0x7F);
            if (letter != '\0') out.Append(&letter, 1);
        } else if (lead == kSymbolLead) {
            if (trail == 0xA3) out.Append(".", 1);
            if (trail == 0xA2) out.Append(",", 1);
            // ・ between two words of kana (テキスト・ユーザ) keeps them apart.
            unsigned char next = ByteAt(text, i);
            if (trail == kTrailMiddleDot && out.length > 0 && out.Last() != ' ' &&
                (next == kHiraganaLead || next == kKatakanaLead))
                out.Append(" ", 1);
        }
        if (lead == kSymbolLead || RowOf(lead) == kRowAlphanumeric) {
            before.Clear();
            continue;
        }

        const char kana[3] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
        char r[4];
        LookupKanaRomaji(kana, r);
        int doubled = doubling;
        doubling = 0;
        const char* extended = ExtendedSyllable(before.kana, kana);
        if (extended != nullptr) {
            // The syllable in front and this small vowel are one syllable; a
            // consonant doubled in front of it stays.
            if (out.ReplaceFrom(before.syllableStart, extended)) before.vowel = out.Last();
            before.kana[0] = '\0';
            continue;
        }
        int afterN = std::strcmp(before.kana, kSyllabicN) == 0;
        before.Clear();
        if (r[0] == '*') {
            // A second small tsu has no consonant of its own: the doubling
            // still waits for the next syllable.
            doubling = 1;
        } else if (r[0] == '1' || r[0] == '2' || r[0] == '3') {
            // Nothing to double in a small ya, yu or yo; it merges with
            // what is already written.
            static const char vowels[] = {'a', 'u', 'o'};
            if (out.MergeSmallY(vowels[r[0] - '1'])) before.vowel = vowels[r[0] - '1'];
        } else if (r[0] != '\0') {
            char piece[6];
            int n = 0;
            // ん before a vowel or y is "n'", so kin'en is not kinen.
            if (afterN && (IsVowel(r[0]) || r[0] == 'y')) piece[n++] = '\'';
            if (doubled) piece[n++] = r[0] == 'c' ? 't' : r[0];
            int start = out.length + n;
            for (const char* c = r; *c != '\0'; ++c) piece[n++] = *c;
            if (out.Append(piece, n)) {
                std::memcpy(before.kana, kana, sizeof kana);
                before.syllableStart = start;
                before.vowel = IsVowel(out.Last()) ? out.Last() : '\0';
            }
        }
    }
    return romajiResult;
}
