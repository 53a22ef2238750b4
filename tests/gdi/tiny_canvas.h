// A small surface with a DC over it, and its pixels as rows of characters so
// a test can state a whole picture: '.' white, '#' black, 'r' red, 'g' grey,
// 'w' silver, '?' anything else.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/surface_dc.h"

namespace gdi_test {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGrey = RGB(128, 128, 128);
inline constexpr COLORREF kSilver = RGB(192, 192, 192);

class TinyCanvas {
public:
    // White paper; the DC covers the whole surface unless told otherwise.
    TinyCanvas(int width, int height) : TinyCanvas(width, height, POINT{0, 0}, RECT{0, 0, width, height}) {}
    TinyCanvas(int width, int height, POINT origin, RECT clip)
        : surface_(width, height, gdi::ToPixel(kWhite)), dc_(gdi::CreateSurfaceDC(&surface_, origin, clip)) {}
    ~TinyCanvas() { gdi::DeleteSurfaceDC(dc_); }
    TinyCanvas(const TinyCanvas&) = delete;
    TinyCanvas& operator=(const TinyCanvas&) = delete;

    HDC dc() const { return dc_; }
    gdi::Surface& surface() { return surface_; }

    std::vector<std::string> Picture() const {
        std::vector<std::string> rows;
        for (int y = 0; y < surface_.height(); ++y) {
            std::string row;
            for (int x = 0; x < surface_.width(); ++x) row += Letter(surface_.at(x, y));
            rows.push_back(row);
        }
        return rows;
    }

    static char Letter(gdi::Pixel p) {
        if (p == gdi::ToPixel(kWhite)) return '.';
        if (p == gdi::ToPixel(kBlack)) return '#';
        if (p == gdi::ToPixel(kRed)) return 'r';
        if (p == gdi::ToPixel(kGrey)) return 'g';
        if (p == gdi::ToPixel(kSilver)) return 'w';
        return '?';
    }

private:
    gdi::Surface surface_;
    HDC dc_;
};

using Rows = std::vector<std::string>;

}  // namespace gdi_test
