/*
 * Checks rectangle arithmetic in two ways: the edge rules and single-rectangle operations use
 * small literals, and the operations on two rectangles run through a table. Each table row holds
 * two inputs with their expected intersection and bounding rectangle, and both operand orders are
 * tried. Results are compared whole, so an empty result has to be exactly all zeros, not merely
 * some rectangle without area.
 */
#include "platform/kernel/rect.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the test macros for a readable message.
void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// The right and bottom edges are outside: the last point inside is one short.
TEST(Rect, RightAndBottomEdgesAreExclusive) {
    const RECT r{10, 20, 13, 22};
    EXPECT_EQ(kernel::Width(r), 3);
    EXPECT_EQ(kernel::Height(r), 2);
    EXPECT_TRUE(kernel::Contains(r, POINT{10, 20}));
    EXPECT_TRUE(kernel::Contains(r, POINT{12, 21}));
    EXPECT_FALSE(kernel::Contains(r, POINT{13, 21}));
    EXPECT_FALSE(kernel::Contains(r, POINT{12, 22}));
    EXPECT_FALSE(kernel::Contains(r, POINT{9, 20}));

    EXPECT_TRUE(kernel::IsEmpty(RECT{5, 5, 5, 9}));  // no width
    EXPECT_TRUE(kernel::IsEmpty(RECT{5, 5, 9, 4}));  // turned over
    EXPECT_FALSE(kernel::IsEmpty(RECT{5, 5, 6, 6}));
    // An empty rectangle does not even hold its own corner: with left and right both 5, no x
    // satisfies 5 <= x < 5.
    EXPECT_FALSE(kernel::Contains(RECT{5, 5, 5, 9}, POINT{5, 5}));
}

struct Pair {
    const char* what;
    RECT a;
    RECT b;
    RECT intersection;
    // An empty operand adds nothing here, so {50, 50, 50, 60} does not stretch the bounds of the
    // other one.
    RECT bounds;
};

// clang-format off
const Pair kPairs[] = {
    {"overlapping",            {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
    {"one inside the other",   {0, 0, 10, 10}, {2, 3, 4, 5},   {2, 3, 4, 5},   {0, 0, 10, 10}},
    {"touching at the edge",   {0, 0, 10, 10}, {10, 0, 20, 10}, {},            {0, 0, 20, 10}},
    {"apart",                  {0, 0, 2, 2},   {5, 5, 7, 7},   {},             {0, 0, 7, 7}},
    {"one empty",              {0, 0, 10, 10}, {50, 50, 50, 60}, {},           {0, 0, 10, 10}},
    {"both empty",             {3, 3, 3, 3},   {8, 8, 1, 1},   {},             {}},
};
// clang-format on

TEST(Rect, IntersectionAndUnionLeaveNoStrayEmptyRectangles) {
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(kernel::Intersect(p.a, p.b), p.intersection);
        EXPECT_EQ(kernel::Intersect(p.b, p.a), p.intersection);
        EXPECT_EQ(kernel::Union(p.a, p.b), p.bounds);
        EXPECT_EQ(kernel::Union(p.b, p.a), p.bounds);
    }
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(kernel::Offset(RECT{1, 2, 3, 4}, -1, 10), (RECT{0, 12, 2, 14}));
    EXPECT_EQ(kernel::Inset(RECT{0, 0, 10, 6}, 2), (RECT{2, 2, 8, 4}));
    // Taking 2 from both sides of a width of 3 would put left at 2 and right at 1; only emptiness
    // is checked.
    EXPECT_TRUE(kernel::IsEmpty(kernel::Inset(RECT{0, 0, 3, 3}, 2)));
}

}  // namespace
