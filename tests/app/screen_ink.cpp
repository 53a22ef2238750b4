/*
 * Copies parts of a screenshot into surfaces of their own and searches them for ink. The window
 * functions turn a window's position into screen coordinates and leave the copying to Cut; InkBox
 * and HasTextInk then work in the coordinates of the surface they are given.
 */
#include "app/screen_ink.h"

#include <algorithm>

#include "platform/user/user.h"

namespace app_test {

namespace {

constexpr gdi::Pixel kSilver = 0xC0C0C0;
constexpr gdi::Pixel kGrey = 0x808080;
constexpr gdi::Pixel kWhite = 0xFFFFFF;

// Does no bounds check of its own, unlike the two searches below, which skip points outside the
// surface.
gdi::Surface Cut(const gdi::Surface& screen, int left, int top, int width, int height) {
    gdi::Surface out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.set(x, y, screen.at(left + x, top + y));
    return out;
}

}  // namespace

gdi::Surface WindowPixels(const gdi::Surface& screen, HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return Cut(screen, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

gdi::Surface ClientPixels(const gdi::Surface& screen, HWND window) {
    RECT r;
    GetClientRect(window, &r);
    POINT o{0, 0};
    ClientToScreen(window, &o);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    return Cut(screen, o.x, o.y, r.right, r.bottom);
}

gdi::Surface Crop(const gdi::Surface& pixels, RECT area) {
    return Cut(pixels, area.left, area.top, area.right - area.left, area.bottom - area.top);
}

RECT InkBox(const gdi::Surface& pixels, RECT area, gdi::Pixel colour) {
    RECT box{0, 0, 0, 0};
    bool any = false;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!pixels.contains(x, y) || pixels.at(x, y) != colour) continue;
            // The first match seeds the box; otherwise the zeros would pin it to the origin.
            // Pixels at (5,7) and (9,8) give {5, 7, 10, 9}, right and bottom being exclusive.
            if (!any) box = RECT{x, y, x + 1, y + 1};
            any = true;
            box.left = std::min<int>(box.left, x);
            box.top = std::min<int>(box.top, y);
            box.right = std::max<int>(box.right, x + 1);
            box.bottom = std::max<int>(box.bottom, y + 1);
        }
    }
    return box;
}

bool HasTextInk(const gdi::Surface& pixels, RECT area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!pixels.contains(x, y)) continue;
            const gdi::Pixel p = pixels.at(x, y);
            if (p != kSilver && p != kGrey && p != kWhite) return true;
        }
    }
    return false;
}

}  // namespace app_test
