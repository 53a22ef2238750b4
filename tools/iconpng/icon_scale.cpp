/*
 * Builds a square icon by copying whole pixels from one of two drawings. ScaleIcon checks both and
 * picks one, Enlarged repeats its pixels by a whole factor, and Centred adds a transparent margin
 * when the result falls short of the wanted size.
 */
#include "icon_scale.h"

#include <cstring>

namespace iconpng {
namespace {

constexpr int kArtSize = 32;

const unsigned char* PixelAt(const Rgba& image, int x, int y) {
    return image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
}

Rgba Blank(int size) {
    Rgba image;
    image.width = size;
    image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size) * size * 4, 0);
    return image;
}

// Needs square art, since the width sets both sides. With factor 3, output column 7 reads art
// column 2.
Rgba Enlarged(const Rgba& art, int factor) {
    Rgba out = Blank(art.width * factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::memcpy(out.pixels.data() + (static_cast<std::size_t>(y) * out.width + x) * 4,
                        PixelAt(art, x / factor, y / factor), 4);
        }
    }
    return out;
}

Rgba Centred(const Rgba& image, int size) {
    Rgba out = Blank(size);
    // Needs a size no smaller than the image. An odd remainder goes to the right and bottom: 32 in
    // 47 leaves 7 before and 8 after.
    const int offset = (size - image.width) / 2;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(out.pixels.data() + (static_cast<std::size_t>(y + offset) * size + offset) * 4,
                    PixelAt(image, 0, y), static_cast<std::size_t>(image.width) * 4);
    }
    return out;
}

}  // namespace

bool ScaleIcon(const Rgba& art, const Rgba& small, int size, Rgba* out) {
    constexpr int kSmallSize = kArtSize / 2;
    if (art.width != kArtSize || art.height != kArtSize || small.width != kSmallSize ||
        small.height != kSmallSize || size < kSmallSize) {
        return false;
    }
    const Rgba& source = size < kArtSize ? small : art;
    // The division rounds down: 64 doubles the art, while 48 gives factor 1 and a margin of 8 on
    // each side. Since size is at least 16, the factor is never 0.
    const Rgba enlarged = Enlarged(source, size / source.width);
    *out = enlarged.width == size ? enlarged : Centred(enlarged, size);
    return true;
}

}  // namespace iconpng
