// The golden-image comparison's report of a mismatch: the count and first
// position of differing pixels, and the actual and diff images written
// beside the build's output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image/png_file.h"
#include "support/golden.h"

namespace {

// A fresh surface on each call, so two calls give equal images that can then be changed apart.
gdi::Surface Sample() {
    gdi::Surface s(5, 3, 0x102030);
    s.set(0, 0, 0xFF0000);
    s.set(4, 2, 0x00FF7F);
    return s;
}

TEST(GoldenTest, CompareCountsDifferencesAndFindsTheFirstInRowOrder) {
    gdi::Surface a = Sample(), b = Sample();
    EXPECT_EQ(support::Compare(a, b).count, 0);
    // The two changes tell row order from column order: (3, 1) is first by rows, while (1, 2)
    // would be first by columns.
    b.set(3, 1, 0);
    b.set(1, 2, 0);
    const support::SurfaceDifference d = support::Compare(a, b);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.firstX, 3);
    EXPECT_EQ(d.firstY, 1);
    // Surfaces of different sizes have no pixel count to give, and -1 keeps that apart from 0,
    // which means equal.
    EXPECT_EQ(support::Compare(a, gdi::Surface(5, 4)).count, -1);
}

TEST(GoldenTest, AMismatchIsReportedWithItsImages) {
    if (std::getenv("SUNARO_UPDATE_GOLDEN")) GTEST_SKIP() << "updating golden images";
    gdi::Surface expected;
    ASSERT_TRUE(image::ReadPng(SUNARO_TEST_DATA "/golden/gdi_text_sample.png", expected));
    gdi::Surface changed = expected;
    // Flipping all 24 colour bits changes the pixel whatever the golden image holds there.
    changed.set(7, 5, changed.at(7, 5) ^ 0xFFFFFF);
    const std::string out = support::GoldenOutputFolder() + "/gdi_text_sample";
    // Images left by an earlier run would let the reads below pass without this run having written
    // any.
    std::filesystem::remove(out + ".actual.png");
    std::filesystem::remove(out + ".diff.png");
    const ::testing::AssertionResult r = support::MatchesGolden(changed, "gdi_text_sample");
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("1 pixel(s) differ, the first at (7, 5)"), std::string::npos)
        << r.message();
    gdi::Surface actual, diff;
    ASSERT_TRUE(image::ReadPng(out + ".actual.png", actual));
    EXPECT_EQ(actual.pixels(), changed.pixels());
    ASSERT_TRUE(image::ReadPng(out + ".diff.png", diff));
    EXPECT_EQ(diff.at(7, 5), 0xFF0000u);
    EXPECT_NE(diff.at(0, 0), 0xFF0000u);
    // A golden image that does not exist counts as a mismatch, not as a pass.
    EXPECT_FALSE(support::MatchesGolden(changed, "no_such_golden"));
}

}  // namespace
