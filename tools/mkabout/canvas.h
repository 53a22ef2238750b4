// The picture while it is being drawn: full-colour pixels (0 to 255 per
// channel, as floats so blends do not band) and coverage masks (0 to 1) that
// stamp text and shapes onto it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "mkabout/glyph_file.h"

namespace mkabout {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);  // a at t = 0, b at t = 1

struct Canvas {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Blends `colour` over the pixel by `alpha`; outside the canvas nothing.
    void blend(int x, int y, Rgb colour, float alpha);
};

struct Mask {
    int width = 0, height = 0;
    std::vector<float> alpha;

    Mask(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h) {}
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.f
                                                           : alpha[static_cast<std::size_t>(y) * width + x];
    }
    float& ref(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
};

// A line of 16x16 glyphs, each pixel grown to scale x scale. Proportional
// lines close each glyph up to its ink and put `gap` empty pixels (before
// scaling) between glyphs; code 0 is a space of 4 pixels.
Mask TextMask(const GlyphFile& font, std::span<const std::uint16_t> codes, int scale, bool proportional,
              int gap);

// The mask with a margin of `pad` pixels on every side, blurred by two box
// passes of `radius` (close to a Gaussian): the soft shadow of a shape.
Mask Blurred(const Mask& m, int pad, int radius);

// The mask grown by one pixel in the eight directions: an outline's shape.
Mask Dilated(const Mask& m);

// Stamps the mask with its top-left corner at (x, y); the colour of each
// pixel comes from `paint` (mask coordinates) and is weighted by `opacity`.
void Stamp(Canvas& c, const Mask& m, int x, int y, const std::function<Rgb(int, int)>& paint,
           float opacity = 1.f);

}  // namespace mkabout
