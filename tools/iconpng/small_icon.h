// The icon drawn again at 16x16 for the desktop's smallest sizes: the same
// card, title bar, kanji and sun, with the kanji's strokes placed by hand,
// since halving the 32x32 art merges them.
#pragma once

namespace iconpng {

extern const char* const kSmallIconMap[16];

}  // namespace iconpng
