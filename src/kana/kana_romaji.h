// Kana-to-romaji conversion of a reading.
//
// A reading is hiragana in EUC-JP, with single-byte spaces between words, a
// single-byte 'w' in front of the particle は to say it is read "wa" and an 'e'
// in front of the particle へ to say it is read "e". Beside
// hiragana (row 0x24) the conversion understands symbols (row 0x21: 、。, the
// ideographic space, the long-vowel mark ー) and full-width digits and letters
// (row 0x23), and the katakana ヴ ヵ ヶ, which have no hiragana. The romaji is
// modified Hepburn, built one kana at a time from KanaRomajiTable: the small
// tsu doubles the next consonant, the small ya, yu and yo merge with the
// syllable in front of them, a small vowel makes an extended syllable with it
// (ExtendedSyllableTable: ふぁ fa, てぃ ti), ん before a vowel or y is "n'"
// (kin'en), the long-vowel mark ー repeats the vowel in front of it, and a ・
// between words of kana is a space (tekisuto yuuza).
//
// KanaToRomaji returns its own static result buffer, valid until its next
// call, or the text itself when the text holds anything it does not convert.
#pragma once

// Every conversion result buffer: 119 bytes of text and the terminator.
inline constexpr int kKanaResultSize = 120;

struct KanaRomajiRow {
    char kana[3];    // one EUC-JP hiragana, NUL-terminated
    char romaji[4];  // its syllable, or a marker: "*" small tsu, "1" "2" "3" small ya, yu, yo
};

inline constexpr int kKanaRomajiRowCount = 87;
extern const KanaRomajiRow KanaRomajiTable[kKanaRomajiRowCount];

// A syllable followed by a small vowel (or ゎ), and the one syllable modified
// Hepburn writes for the two. A small vowel after any other syllable keeps
// its plain sound, so a repeated vowel reads long (カテゴリィ kategorii).
struct ExtendedSyllableRow {
    char kana[3];   // the syllable's kana, EUC-JP
    char small[3];  // the small vowel after it, EUC-JP
    char romaji[4];
};

inline constexpr int kExtendedSyllableRowCount = 48;
extern const ExtendedSyllableRow ExtendedSyllableTable[kExtendedSyllableRowCount];

// 1 when every item is a particle marker ('w', or 'e' in front of へ), a space,
// a character of rows 0x21, 0x23 and 0x24 (their trail bytes are not looked
// at) or one of ヴ ヵ ヶ; 0 otherwise. The empty text gives 1.
int IsHiraganaText(const char* text);

// Sets romaji (at least 4 bytes) to the value of kana's row: 1 when found,
// else 0 with romaji left empty.
int LookupKanaRomaji(const char* kana, char* romaji);

// The romaji of a reading, cut at the last whole kana that fits the result.
const char* KanaToRomaji(const char* text);
