// The About picture: a dusk sky over a range of hills with a low sun, the
// word for "Japanese" in large kanji with its reading in small kana above,
// the program's name, and a line of English along the bottom.
#pragma once

#include "mkabout/canvas.h"
#include "mkabout/glyph_file.h"

namespace mkabout {

inline constexpr int kPictureWidth = 271;
inline constexpr int kPictureHeight = 194;

Canvas DrawScene(const GlyphFile& font);

}  // namespace mkabout
