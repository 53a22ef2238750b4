/*
 * Draws text and soft shapes by coverage instead of by colour. TextMask turns glyphs into a mask,
 * Blurred and Dilated make larger masks from one, and Stamp colours a mask onto the canvas through
 * Canvas::blend. The larger masks have their origin moved by their margin, so a caller that wants
 * them aligned with the first must stamp them that much further up and left.
 */
#include "mkabout/canvas.h"

#include <algorithm>

namespace mkabout {

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Canvas::blend(int x, int y, Rgb colour, float alpha) {
    // Clipping happens here, so Stamp may place a mask partly or wholly off the canvas.
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0.f) return;
    Rgb& p = at(x, y);
    p = Mix(p, colour, std::min(alpha, 1.f));
}

namespace {

// Columns [first, last] that hold ink; an empty glyph gives first > last.
void InkColumns(const Glyph& g, int& first, int& last) {
    // Bit x of `all` is set when some row has ink in column x: rows 0x0018 and 0x0030 give 0x0038,
    // so the ink runs from column 3 to 5.
    std::uint16_t all = 0;
    for (std::uint16_t row : g) all |= row;
    first = 16;
    last = -1;
    for (int x = 0; x < 16; ++x)
        if ((all >> x) & 1u) {
            first = std::min(first, x);
            last = x;
        }
}

}  // namespace

Mask TextMask(const GlyphFile& font, std::span<const std::uint16_t> codes, int scale, bool proportional,
              int gap) {
    constexpr int kSpace = 4;
    struct Placed {
        Glyph glyph;
        int first, width;
    };
    // The first pass measures the line and the second draws it, because a mask's size is fixed
    // when it is made.
    std::vector<Placed> placed;
    int total = 0;
    for (std::uint16_t code : codes) {
        Placed p{font.glyph(code), 0, 16};
        // Code 0 is a space 4 wide in fixed-width lines too, where other codes keep the full 16
        // columns.
        if (code == 0) {
            p.width = kSpace;
        } else if (proportional) {
            int last;
            InkColumns(p.glyph, p.first, last);
            // Ink in columns 3 to 5 gives width 3. A glyph without ink would give a negative
            // width, so it counts as a space.
            p.width = last >= p.first ? last - p.first + 1 : kSpace;
        }
        if (!placed.empty()) total += gap;
        total += p.width;
        placed.push_back(p);
    }
    // Scaling comes after the gaps are added: widths 3 and 5 with gap 1 make 9, so scale 2 gives a
    // mask of 18 x 32.
    Mask m(total * scale, 16 * scale);
    int pen = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i > 0) pen += gap;
        const Placed& p = placed[i];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (p.first + x >= 16 || !GlyphPixel(p.glyph, p.first + x, y)) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) m.ref((pen + x) * scale + dx, y * scale + dy) = 1.f;
            }
        pen += p.width;
    }
    return m;
}

Mask Blurred(const Mask& m, int pad, int radius) {
    Mask out(m.width + 2 * pad, m.height + 2 * pad);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) out.ref(x + pad, y + pad) = m.at(x, y);
    // Each box takes the mean of 2 * radius + 1 pixels, so radius 2 weighs each by 0.2.
    const float norm = 1.f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 2; ++pass) {
        // Rows are averaged into a second mask, since working in place would feed averaged pixels
        // into their neighbours' sums.
        Mask h(out.width, out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                float sum = 0;
                // at() gives 0 outside the mask. Each pass spreads the ink by `radius`, so a pad
                // of 2 * radius holds the whole blur and a smaller one cuts it off.
                for (int k = -radius; k <= radius; ++k) sum += out.at(x + k, y);
                h.ref(x, y) = sum * norm;
            }
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += h.at(x, y + k);
                out.ref(x, y) = sum * norm;
            }
    }
    return out;
}

Mask Dilated(const Mask& m) {
    Mask out(m.width + 2, m.height + 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float v = 0;
            // Pixel (x, y) here lies over (x - 1, y - 1) of the source and takes the strongest of
            // the nine around it, so partial coverage stays partial.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) v = std::max(v, m.at(x - 1 + dx, y - 1 + dy));
            out.ref(x, y) = v;
        }
    return out;
}

void Stamp(Canvas& c, const Mask& m, int x, int y, const std::function<Rgb(int, int)>& paint, float opacity) {
    for (int my = 0; my < m.height; ++my)
        for (int mx = 0; mx < m.width; ++mx) {
            const float a = m.at(mx, my) * opacity;
            // `paint` is not called where the mask is empty, but it is called for covered pixels
            // that blend then drops as off the canvas.
            if (a > 0.f) c.blend(x + mx, y + my, paint(mx, my), a);
        }
}

}  // namespace mkabout
