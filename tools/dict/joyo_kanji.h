// The 1,945 Jouyou kanji of the 1981 list, for building study lists of
// everyday words. The list is compiled in from data/joyo-1981.txt, so the
// tool needs no data file at run time.
#pragma once

#include <cstddef>
#include <string_view>

namespace dicttool {

// True when `first`, `second` (EUC-JP bytes) are a Jouyou kanji.
bool IsJoyo(unsigned char first, unsigned char second);

// How many kanji the compiled-in list holds.
std::size_t JoyoCount();

// True when every kanji (JIS rows 0x30 to 0x74) of the EUC-JP `text` is
// Jouyou; kana, symbols and ASCII do not count.
bool AllKanjiJoyo(std::string_view text);

}  // namespace dicttool
