// The Jouyou kanji and the tests the renderer makes against them: the list
// of 1981 (IndexSetup/Joyo = 1, the default) or, for Joyo = 2, the list as
// revised in 2010 (learners study that one today).
//
// JoyoTable is 56 strings of 35 two-byte EUC-JP characters (lead byte 0x80 +
// row, trail byte 0x80 + cell): the 1,945 kanji of 1981 in ascending code
// order, then 15 double spaces that pad the last string and never match.
// The 2010 list is that one without the five it dropped (勺 錘 銑 脹 匁) and
// with the 192 of the 196 added kanji that JIS X 0208 has.
#pragma once

inline constexpr int kJoyoStringCount = 56;
inline constexpr int kJoyoPlacesPerString = 35;

extern const char* const JoyoTable[kJoyoStringCount];

// The values of IndexSetup/Joyo (JoyoFlag) that choose a list; 0 is none,
// and any value other than 2 means the list of 1981.
inline constexpr unsigned kJoyoList1981 = 1;
inline constexpr unsigned kJoyoList2010 = 2;

// 1 when the character is in JoyoTable. Takes EUC-JP or JIS bytes: only
// the low 8 bits count, and bit 7 of each is set before comparing.
int IsJoyoKanji(unsigned first, unsigned second);
// 1 when the character is a Jouyou kanji of the list of 2010; bytes as for
// IsJoyoKanji.
int IsJoyo2010Kanji(unsigned first, unsigned second);
// 1 when the character keeps the ordinary colour: it lies outside the kanji
// rows 0x30 to 0x74 or is a Jouyou kanji. Takes the JIS row and cell bytes.
int IsJoyoOrNonKanji(unsigned row, unsigned cell);
// The same against the list `list` names (kJoyoList2010, else 1981).
int IsJoyoOrNonKanjiInList(unsigned row, unsigned cell, unsigned list);
