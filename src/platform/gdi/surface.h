// A 32-bit drawing surface: the pixels of one top-level window, of a memory
// bitmap, or of the headless screen. Pixels are 0x00RRGGBB (XRGB8888, what the
// display presents directly); COLORREFs (0x00BBGGRR) are converted on entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "platform/gdi/pixel_blocks.h"
#include "platform/kernel/wintypes.h"

namespace gdi {

using Pixel = std::uint32_t;

// Pixels of 0 come zeroed from their block and are left as it gives them: a
// new large block is fresh pages that the kernel maps in only when they are
// first drawn on, so a surface made and never drawn (a window minimized at
// once) costs no memory; a kept one (pixel_blocks.h) costs no page faults.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakePixelBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { GivePixelBlock(p, n * sizeof(T)); }
    template <typename U>
    void construct(U*) noexcept {}  // the block's zero stays
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

constexpr Pixel ToPixel(COLORREF c) {
    return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ToColorRef(Pixel p) {
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// Stores `p` into n pixels, eight at a time: the compiler makes vector
// stores of the eight.
inline void FillPixels(Pixel* out, std::size_t n, Pixel p) {
    for (std::size_t blocks = n / 8; blocks > 0; --blocks, out += 8) {
        for (int k = 0; k < 8; ++k) out[k] = p;
    }
    for (std::size_t rest = n % 8; rest > 0; --rest) *out++ = p;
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
        const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        // Zeroed storage, filled once more for any other colour.
        Pixels().swap(pixels_);
        pixels_.resize(count);
        if (fill != 0) FillPixels(pixels_.data(), count, fill);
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
    using Pixels = std::vector<Pixel, ZeroedAllocator<Pixel>>;
    const Pixels& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    Pixels pixels_;
};

}  // namespace gdi
