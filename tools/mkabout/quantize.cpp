/*
 * Rounds the canvas's float colours to bytes and counts them by packed key, so the splitting and
 * refining work on distinct colours instead of pixels. Splitting starts from one box holding every
 * colour and stops at 256 boxes or when no box has two different colours left. The box means seed
 * the palette, and four passes then adjust it using the flattened colour list. The last step maps
 * pixels through the same key that built the histogram, so both must round alike.
 */
#include "mkabout/quantize.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace mkabout {
namespace {

struct Colour {
    int c[3];
    std::uint64_t count;
};

// Rounds before clamping, so 254.6 gives 255, 300 gives 255 and -3 gives 0.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

std::uint32_t Key(const Rgb& p) {
    return (std::uint32_t{ToByte(p.r)} << 16) | (std::uint32_t{ToByte(p.g)} << 8) | ToByte(p.b);
}

struct Box {
    std::vector<Colour> colours;
    int axis = 0;
    int range = 0;
    std::uint64_t weight = 0;

    void measure() {
        // Starts below zero so that a single-colour box, whose spread is 0, still gets range 0 and
        // axis 0. Equal spreads keep the earlier axis.
        range = -1;
        weight = 0;
        for (const Colour& c : colours) weight += c.count;
        for (int a = 0; a < 3; ++a) {
            int lo = 255, hi = 0;
            for (const Colour& c : colours) lo = std::min(lo, c.c[a]), hi = std::max(hi, c.c[a]);
            if (hi - lo > range) range = hi - lo, axis = a;
        }
    }
};

int Distance(const int* a, const Rgb8& p) {
    const int dr = a[0] - p.r, dg = a[1] - p.g, db = a[2] - p.b;
    // Weighted towards green, as the eye is.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Only the first `used` entries compete, and a tie goes to the lowest index.
int Nearest(const std::array<Rgb8, 256>& palette, int used, const int* c) {
    int best = 0, bestDistance = Distance(c, palette[0]);
    for (int i = 1; i < used; ++i) {
        const int d = Distance(c, palette[i]);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace

Indexed Quantize(const Canvas& canvas) {
    std::unordered_map<std::uint32_t, std::uint64_t> histogram;
    for (const Rgb& p : canvas.pixels) ++histogram[Key(p)];

    std::vector<Box> boxes(1);
    for (const auto& [key, count] : histogram)
        boxes[0].colours.push_back({{int(key >> 16), int((key >> 8) & 0xFF), int(key & 0xFF)}, count});
    // Unordered-map order varies between library builds; sort so the output
    // is the same everywhere.
    std::sort(boxes[0].colours.begin(), boxes[0].colours.end(), [](const Colour& a, const Colour& b) {
        return std::lexicographical_compare(a.c, a.c + 3, b.c, b.c + 3);
    });
    boxes[0].measure();

    while (boxes.size() < 256) {
        // Split where it buys most: a wide box that many pixels fall in.
        Box* widest = nullptr;
        double score = 0;
        for (Box& b : boxes) {
            // The square root damps the pixel count: range 100 over 400 pixels scores 2000, range
            // 30 over 2500 pixels scores 1500. One-colour boxes score 0 and can't win.
            const double s = b.colours.size() > 1 ? double(b.range) * std::sqrt(double(b.weight)) : 0;
            if (s > score) score = s, widest = &b;
        }
        if (!widest) break;
        const int axis = widest->axis;
        std::sort(widest->colours.begin(), widest->colours.end(),
                  [axis](const Colour& a, const Colour& b) { return a.c[axis] < b.c[axis]; });
        std::uint64_t half = widest->weight / 2, seen = 0;
        std::size_t cut = 1;
        // Stopping at size - 1 leaves a colour on both sides. Counts 5,1,1,1 have half 4 and cut
        // after the first colour; 1,1,1,5 cut before the last.
        for (; cut < widest->colours.size() - 1; ++cut) {
            seen += widest->colours[cut - 1].count;
            if (seen >= half) break;
        }
        Box upper;
        upper.colours.assign(widest->colours.begin() + static_cast<std::ptrdiff_t>(cut),
                             widest->colours.end());
        widest->colours.resize(cut);
        widest->measure();
        upper.measure();
        // Must come last, as growing the vector can move the boxes and leave `widest` dangling.
        boxes.push_back(std::move(upper));
    }

    Indexed out;
    const int used = static_cast<int>(boxes.size());
    std::vector<Colour> all;
    for (const Box& b : boxes) all.insert(all.end(), b.colours.begin(), b.colours.end());
    for (int i = 0; i < used; ++i) {
        double sum[3] = {0, 0, 0}, n = 0;
        for (const Colour& c : boxes[i].colours) {
            for (int a = 0; a < 3; ++a) sum[a] += double(c.c[a]) * double(c.count);
            n += double(c.count);
        }
        out.palette[i] = {ToByte(float(sum[0] / n)), ToByte(float(sum[1] / n)), ToByte(float(sum[2] / n))};
    }
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> acc(used, {0, 0, 0, 0});
        for (const Colour& c : all) {
            auto& a = acc[Nearest(out.palette, used, c.c)];
            for (int k = 0; k < 3; ++k) a[k] += double(c.c[k]) * double(c.count);
            a[3] += double(c.count);
        }
        // Entries change only after all colours are assigned, so a round compares against one
        // fixed palette. An entry that drew no colour keeps its value, which avoids dividing by
        // zero.
        for (int i = 0; i < used; ++i)
            if (acc[i][3] > 0)
                out.palette[i] = {ToByte(float(acc[i][0] / acc[i][3])), ToByte(float(acc[i][1] / acc[i][3])),
                                  ToByte(float(acc[i][2] / acc[i][3]))};
    }

    std::unordered_map<std::uint32_t, std::uint8_t> lookup;
    for (const Colour& c : all)
        lookup[(std::uint32_t(c.c[0]) << 16) | (std::uint32_t(c.c[1]) << 8) | std::uint32_t(c.c[2])] =
            static_cast<std::uint8_t>(Nearest(out.palette, used, c.c));
    out.index.reserve(canvas.pixels.size());
    for (const Rgb& p : canvas.pixels) out.index.push_back(lookup[Key(p)]);
    return out;
}

}  // namespace mkabout
