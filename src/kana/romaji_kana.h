// Romaji to kana, and full-width symbols for ASCII punctuation and digits.
//
// The kana are written in 7-bit JIS: each JIS X 0208 character as two bytes,
// row then cell, without bit 7 (あ is 24 22, っ is 24 43); setting bit 7 of
// both gives EUC-JP. Values are hiragana, except where JIS X 0208 has only a
// katakana for the sound (ヴ, ヵ, ヶ).
#pragma once

struct RomajiKanaRow {
    char key[4];   // one to three printable ASCII characters; empty in the end row
    char kana[5];  // one or two characters in 7-bit JIS
};

inline constexpr int kRomajiKanaRowCount = 216;
// The rows and the end row with the empty key.
extern const RomajiKanaRow RomajiKanaTable[kRomajiKanaRowCount + 1];

struct JisSymbolRow {
    unsigned char ascii;
    char jis[3];  // one character in 7-bit JIS
};

inline constexpr int kJisSymbolRowCount = 41;
extern const JisSymbolRow JisSymbolTable[kJisSymbolRowCount];

// Appends the kana of romaji to kana, a NUL-terminated string in a buffer of
// kanaSize bytes. Longer keys win (kinyou gives きにょう; "n'" or "nn" ends a
// syllable with ん); a doubled p, t, k, s or c and a t before c give っ. A
// single character with no row gives its JisSymbolTable symbol in place of
// what kana held. 1 on success; 0 at a space, at romaji no row matches, or
// when the buffer is full, with kana holding what was converted before.
int RomajiToKana(const char* romaji, char* kana, int kanaSize);

// The full-width symbol for an ASCII character, or the empty string.
const char* AsciiToJisSymbol(char c);
