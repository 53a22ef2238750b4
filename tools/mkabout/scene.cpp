#include "mkabout/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mkabout {
namespace {

// JIS X 0208 codes of the words drawn.
constexpr std::uint16_t kNihongo[] = {0x467C, 0x4B5C, 0x386C};  // 日本語
constexpr std::uint16_t kNi[] = {0x244B};                       // に
constexpr std::uint16_t kHon[] = {0x245B, 0x2473};              // ほん
constexpr std::uint16_t kGo[] = {0x2434};                       // ご

// ASCII letters as their full-width forms (row 0x23 holds the same
// characters at the same cells); a space becomes the narrow space code 0.
std::vector<std::uint16_t> Latin(const char* text) {
    std::vector<std::uint16_t> codes;
    for (const char* p = text; *p; ++p)
        codes.push_back(*p == ' ' ? 0 : static_cast<std::uint16_t>(0x2300 | static_cast<unsigned char>(*p)));
    return codes;
}

float Smooth(float edge0, float edge1, float v) {
    const float t = std::clamp((v - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

constexpr Rgb kSunColour{255, 244, 214};
constexpr float kSunX = 224, kSunY = 141, kSunRadius = 15;

Rgb Sky(int x, int y) {
    struct Stop {
        float at;
        Rgb colour;
    };
    static constexpr Stop kStops[] = {
        {0.00f, {16, 22, 62}},    {0.30f, {48, 46, 112}},  {0.52f, {110, 70, 140}},
        {0.68f, {196, 104, 128}}, {0.80f, {240, 146, 96}}, {1.00f, {252, 196, 120}},
    };
    const float t = static_cast<float>(y) / (kPictureHeight - 1);
    Rgb c = kStops[0].colour;
    for (std::size_t i = 1; i < std::size(kStops); ++i)
        if (t <= kStops[i].at) {
            c = Mix(kStops[i - 1].colour, kStops[i].colour,
                    (t - kStops[i - 1].at) / (kStops[i].at - kStops[i - 1].at));
            break;
        }
    // The low sun warms the sky around it.
    const float d = std::hypot(x - kSunX, y - kSunY);
    return Mix(c, Rgb{255, 214, 150}, 0.55f * std::exp(-d / 38.f));
}

void DrawStars(Canvas& c) {
    std::uint32_t seed = 20240611u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < 34; ++i) {
        const int x = static_cast<int>(next() % kPictureWidth);
        const int y = static_cast<int>(next() % 70);
        const float bright = (0.35f + 0.65f * static_cast<float>(next() % 100) / 100.f) * (1.f - y / 80.f);
        c.blend(x, y, Rgb{255, 250, 235}, bright);
        if (i % 6 == 0) {  // a few larger ones twinkle with a cross
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                c.blend(x + dx, y + dy, Rgb{255, 250, 235}, bright * 0.4f);
        }
    }
}

void DrawSun(Canvas& c) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float d = std::hypot(x - kSunX, y - kSunY);
            c.blend(x, y, kSunColour, 1.f - Smooth(kSunRadius - 1, kSunRadius + 1, d));
        }
}

// Fills everything below the ridge line `top(x)`, anti-aliased along it.
template <typename Top, typename Paint>
void DrawRidge(Canvas& c, Top top, Paint paint) {
    for (int x = 0; x < c.width; ++x) {
        const float ridge = top(static_cast<float>(x));
        for (int y = std::max(0, static_cast<int>(ridge) - 1); y < c.height; ++y)
            c.blend(x, y, paint(x, y, ridge), std::clamp(static_cast<float>(y) + 1.f - ridge, 0.f, 1.f));
    }
}

void DrawLand(Canvas& c) {
    // A far range in the haze of the sunset.
    DrawRidge(
        c, [](float x) { return 140 + 7 * std::sin(x * 0.034f + 1.1f) + 4 * std::sin(x * 0.091f); },
        [](int, int y, float) {
            return Mix(Rgb{150, 86, 128}, Rgb{120, 66, 112}, (y - 130) / 60.f);
        });
    // The tall cone on the left, its top under snow.
    constexpr float kPeakX = 50, kPeakY = 104, kFlat = 5;
    auto cone = [&](float x) {
        const float d = std::max(0.f, std::abs(x - kPeakX) - kFlat);
        return kPeakY + 1.9f * std::pow(d, 0.86f) + 0.012f * d * d;
    };
    DrawRidge(c, cone, [&](int x, int y, float ridge) {
        Rgb rock = Mix(Rgb{78, 64, 128}, Rgb{54, 42, 96}, std::clamp((y - kPeakY) / 60.f, 0.f, 1.f));
        // The snow line wavers so the cap has a ragged lower edge.
        const float snowLine = kPeakY + 15 + 3 * std::sin(x * 0.9f) + 2 * std::sin(x * 0.37f + 2);
        if (y < snowLine && ridge < snowLine) {
            const Rgb snow = x < kPeakX + 2 ? Rgb{214, 208, 236} : Rgb{244, 236, 240};
            rock = Mix(rock, snow, 1.f - Smooth(snowLine - 1.5f, snowLine + 0.5f, static_cast<float>(y)));
        }
        return rock;
    });
    // Near hills in shadow, darkest at the bottom.
    DrawRidge(
        c, [](float x) { return 165 + 6 * std::sin(x * 0.026f + 2.4f) + 3 * std::sin(x * 0.077f + 0.6f); },
        [](int, int y, float) {
            return Mix(Rgb{44, 30, 66}, Rgb{20, 14, 36}, (y - 160) / 34.f);
        });
}

// Text with a soft shadow cast down and to the right.
void DrawText(Canvas& c, const Mask& m, int x, int y, Rgb top, Rgb bottom, int shadowOffset,
              float shadowOpacity, bool outline) {
    const int pad = shadowOffset + 3;
    Stamp(
        c, Blurred(m, pad, std::max(1, shadowOffset - 1)), x - pad + shadowOffset, y - pad + shadowOffset,
        [](int, int) {
            return Rgb{14, 6, 34};
        },
        shadowOpacity);
    if (outline)
        Stamp(
            c, Dilated(m), x - 1, y - 1,
            [](int, int) {
                return Rgb{40, 24, 70};
            },
            0.85f);
    Stamp(c, m, x, y, [&](int, int my) { return Mix(top, bottom, static_cast<float>(my) / m.height); });
}

int Centred(const Mask& m, int centre) {
    return centre - m.width / 2;
}

}  // namespace

Canvas DrawScene(const GlyphFile& font) {
    Canvas c(kPictureWidth, kPictureHeight);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.at(x, y) = Sky(x, y);
    DrawStars(c);
    DrawSun(c);
    DrawLand(c);

    // 日本語 four times its size, each kanji 64 pixels wide, with its reading
    // over it the way furigana sit over a word.
    const Mask kanji = TextMask(font, kNihongo, 4, false, 0);
    const int kanjiX = Centred(kanji, kPictureWidth / 2), kanjiY = 24;
    const Rgb kanaTop{255, 246, 230}, kanaBottom{236, 214, 240};
    const int readingY = kanjiY - 18;
    const std::span<const std::uint16_t> readings[] = {kNi, kHon, kGo};
    for (int i = 0; i < 3; ++i) {
        const Mask kana = TextMask(font, readings[i], 1, true, 2);
        DrawText(c, kana, Centred(kana, kanjiX + 32 + 64 * i), readingY, kanaTop, kanaBottom, 1, 0.6f, false);
    }
    DrawText(c, kanji, kanjiX, kanjiY, Rgb{255, 252, 242}, Rgb{255, 200, 132}, 4, 0.65f, true);

    const std::vector<std::uint16_t> name = Latin("Sunaro");
    const Mask title = TextMask(font, name, 2, true, 1);
    DrawText(c, title, Centred(title, kPictureWidth / 2 + 10), 92, Rgb{255, 240, 214}, Rgb{255, 214, 170}, 2,
             0.55f, false);

    const std::vector<std::uint16_t> words = Latin("Japanese at a glance");
    const Mask line = TextMask(font, words, 1, true, 1);
    DrawText(c, line, Centred(line, kPictureWidth / 2), kPictureHeight - 19, Rgb{250, 224, 176},
             Rgb{236, 186, 136}, 1, 0.7f, false);
    return c;
}

}  // namespace mkabout
