// Golden images: a surface compared pixel for pixel with tests/golden/NAME.png.
// On a mismatch NAME.actual.png and NAME.diff.png (differing pixels red,
// the rest a faded copy of the expected image) are written to the build's
// golden-output folder, and the failure gives the number of differing pixels
// and the first of them. With SUNARO_UPDATE_GOLDEN=1 in the environment the
// expected file is written instead, for a person to look at and commit.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/surface.h"

namespace support {

::testing::AssertionResult MatchesGolden(const gdi::Surface& actual, const std::string& name);

// Where mismatching images are written (created on first use).
std::string GoldenOutputFolder();

// One line per differing pixel is too much; this is the report's summary.
struct SurfaceDifference {
    long count = 0;
    int firstX = -1;
    int firstY = -1;
};
// Surfaces of different sizes differ everywhere (count -1).
SurfaceDifference Compare(const gdi::Surface& expected, const gdi::Surface& actual);

// Writes a picture for a person to look at; gives its path, with the reason
// when it could not be written.
std::string KeepForLooking(const gdi::Surface& picture, const std::string& path);

}  // namespace support

#define EXPECT_GOLDEN(surface, name) EXPECT_TRUE(::support::MatchesGolden((surface), (name)))
#define ASSERT_GOLDEN(surface, name) ASSERT_TRUE(::support::MatchesGolden((surface), (name)))
