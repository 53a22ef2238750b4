// Walking EUC-JP text item by item, shared by the kana conversions.
//
// An item is a single byte ('w', the particle marker in front of は; 'e', the
// one in front of the particle へ; or a space) or a two-byte JIS X 0208
// character: lead byte 0x80 + row, trail byte 0x80 + cell. Only the lead
// byte's low seven bits (its row) decide the kind. A two-byte item whose trail
// would be the terminating NUL is incomplete: the walks stop there rather than
// read past the end of the text.
#pragma once

#include <cstring>

inline constexpr unsigned char kParticleMarker = 0x77;   // 'w'
inline constexpr unsigned char kParticleMarkerE = 0x65;  // 'e', only in front of へ
inline constexpr unsigned char kTrailHe = 0xD8;          // へ A4 D8, ヘ A5 D8
inline constexpr unsigned char kTrailMiddleDot = 0xA6;   // ・ A1 A6
inline constexpr unsigned char kSpace = 0x20;
inline constexpr unsigned char kSymbolLead = 0xA1;    // row 0x21
inline constexpr unsigned char kHiraganaLead = 0xA4;  // row 0x24
inline constexpr unsigned char kKatakanaLead = 0xA5;  // row 0x25
inline constexpr unsigned char kRowSymbol = 0x21;
inline constexpr unsigned char kRowAlphanumeric = 0x23;
inline constexpr unsigned char kRowHiragana = 0x24;
inline constexpr unsigned char kRowKatakana = 0x25;

inline unsigned char ByteAt(const char* text, int i) {
    return static_cast<unsigned char>(text[i]);
}
inline unsigned char RowOf(unsigned char lead) {
    return lead & 0x7F;
}

// 1 when the byte at i is a particle marker of the reading: 'w', or 'e'
// directly in front of へ (or ヘ). An 'e' anywhere else is no marker.
inline bool IsParticleMarkerAt(const char* text, int i) {
    unsigned char b = ByteAt(text, i);
    if (b == kParticleMarker) return true;
    if (b != kParticleMarkerE) return false;
    unsigned char lead = ByteAt(text, i + 1);
    return (lead == kHiraganaLead || lead == kKatakanaLead) && ByteAt(text, i + 2) == kTrailHe;
}

// Katakana cells 0x74 and up (ヴ ヵ ヶ) have no hiragana: a reading keeps them
// in katakana, so the hiragana conversions take them as their own.
inline bool HasNoHiragana(unsigned char katakanaTrail) {
    return katakanaTrail >= 0xF4;
}

// 1 when every item of the text is a particle marker, a space, a two-byte character of
// rows 0x21, 0x23 and 0x24, or a katakana that HasNoHiragana; and of all row
// 0x25 when katakanaToo is set. Other trail bytes are not looked at, so ASCII
// '!', '#' and '$' pass as leads.
int AcceptsKanaItems(const char* text, int katakanaToo);

// How much of a text the conversions walk: a text longer than a result
// buffer is cut to 118 bytes; 119 and 120 bytes are walked whole.
inline int ConvertedLength(const char* text, int resultSize) {
    int length = static_cast<int>(std::strlen(text));
    return length > resultSize ? resultSize - 2 : length;
}
