// The Jouyou kanji of 1981 and the tests the renderer makes against them.
//
// JoyoTable is 56 strings of 35 two-byte EUC-JP characters (lead byte 0x80 +
// row, trail byte 0x80 + cell): the 1,945 kanji in ascending code order,
// then 15 double spaces that pad the last string and never match.
#pragma once

inline constexpr int kJoyoStringCount = 56;
inline constexpr int kJoyoPlacesPerString = 35;

extern const char* const JoyoTable[kJoyoStringCount];

// 1 when the character is in JoyoTable. Takes EUC-JP or JIS bytes: only
// the low 8 bits count, and bit 7 of each is set before comparing.
int IsJoyoKanji(unsigned first, unsigned second);
// 1 when the character keeps the ordinary colour: it lies outside the kanji
// rows 0x30 to 0x74 or is a Jouyou kanji. Takes the JIS row and cell bytes.
int IsJoyoOrNonKanji(unsigned row, unsigned cell);
