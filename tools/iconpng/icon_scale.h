// The icon at the sizes of the desktop's icon theme, kept crisp: a multiple
// of the 32x32 pixel art is that art with each pixel made a square block, a
// multiple of 16 under 32 the 16x16 drawing of it (small_icon.h) likewise;
// any other size is the largest of those that fits, centred on a
// transparent square. Nothing is blended.
#pragma once

#include "icon_dib.h"

namespace iconpng {

// `art` is the 32x32 icon, `small` its 16x16 drawing; false for other sizes
// of art or a size under 16.
bool ScaleIcon(const Rgba& art, const Rgba& small, int size, Rgba* out);

}  // namespace iconpng
