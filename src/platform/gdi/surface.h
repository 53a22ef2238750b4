// A 32-bit drawing surface: the pixels of one top-level window, of a memory
// bitmap, or of the headless screen. Pixels are 0x00RRGGBB (XRGB8888, what the
// display presents directly); COLORREFs (0x00BBGGRR) are converted on entry.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace gdi {

using Pixel = std::uint32_t;

constexpr Pixel ToPixel(COLORREF c) {
    return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ToColorRef(Pixel p) {
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0) { resize(width, height, fill); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Drops the old contents.
    void resize(int width, int height, Pixel fill = 0) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    }

    bool contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }
    // The hot path of glyph drawing: one bounds check, one store.
    void set(int x, int y, Pixel p) {
        if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
    }
    Pixel at(int x, int y) const {
        return contains(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : 0;
    }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace gdi
