// Rectangle arithmetic on the platform's RECT. Right and bottom are
// exclusive: a rectangle holds the points with left <= x < right and
// top <= y < bottom, so {0, 0, 1, 1} is one pixel and {2, 2, 2, 5} none.
// Every layer of the platform computes with these, none with its own copy.
#pragma once

#include "platform/kernel/wintypes.h"

namespace kernel {

constexpr int Width(RECT r) {
    return r.right - r.left;
}

constexpr int Height(RECT r) {
    return r.bottom - r.top;
}

constexpr bool IsEmpty(RECT r) {
    return r.right <= r.left || r.bottom <= r.top;
}

constexpr bool Contains(RECT r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

constexpr RECT Offset(RECT r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Moved in by `d` on every side (out, for a negative `d`).
constexpr RECT Inset(RECT r, int d) {
    return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d};
}

// What both cover; RECT{} when they do not overlap, so an empty result
// never carries a stray position.
constexpr RECT Intersect(RECT a, RECT b) {
    const RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return IsEmpty(r) ? RECT{} : r;
}

// The smallest rectangle that covers both; an empty one adds nothing.
constexpr RECT Union(RECT a, RECT b) {
    if (IsEmpty(a)) return IsEmpty(b) ? RECT{} : b;
    if (IsEmpty(b)) return a;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

}  // namespace kernel
