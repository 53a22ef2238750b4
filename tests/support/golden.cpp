/*
 * Compares a drawn surface with a stored PNG and reports the result as a googletest assertion.
 * MatchesGolden loads the expected picture, has Compare count the differing pixels and, on a
 * mismatch, saves the actual picture, plus a difference picture when the sizes agree. With
 * SUNARO_UPDATE_GOLDEN=1 it compares nothing and stores the actual picture as the expected one.
 */
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/image/png_file.h"

namespace support {
namespace {

bool UpdateRequested() {
    // Only the exact text "1" counts; an empty value or "true" leaves the golden files alone.
    const char* v = std::getenv("SUNARO_UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

std::string Hex(gdi::Pixel p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(p & 0xFFFFFF));
    return buf;
}

// Differing pixels red; equal ones the expected colour faded toward white.
gdi::Surface DiffImage(const gdi::Surface& expected, const gdi::Surface& actual) {
    // Both surfaces must have the same size, as the loops follow the expected one and read the
    // actual one at the same points.
    gdi::Surface diff(expected.width(), expected.height());
    for (int y = 0; y < diff.height(); ++y) {
        for (int x = 0; x < diff.width(); ++x) {
            const gdi::Pixel e = expected.at(x, y);
            if (e != actual.at(x, y)) {
                diff.set(x, y, 0xFF0000);
                continue;
            }
            gdi::Pixel faded = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const unsigned c = (e >> shift) & 0xFF;
                // A channel of 0 becomes 192 and 255 becomes 192 + 63 = 255, so none spills into
                // its neighbour. Green and blue stay at 192 or more, so an equal pixel never looks
                // like the pure red of a difference.
                faded |= static_cast<gdi::Pixel>(0xC0 + c / 4) << shift;
            }
            diff.set(x, y, faded);
        }
    }
    return diff;
}

}  // namespace

std::string GoldenOutputFolder() {
    std::error_code ec;
    // The error code keeps a failure from throwing; a later write into the folder then reports its
    // own reason.
    std::filesystem::create_directories(SUNARO_GOLDEN_OUTPUT, ec);
    return SUNARO_GOLDEN_OUTPUT;
}

SurfaceDifference Compare(const gdi::Surface& expected, const gdi::Surface& actual) {
    SurfaceDifference d;
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        // -1 marks a size mismatch, with no pixel compared.
        d.count = -1;
        return d;
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.at(x, y) == actual.at(x, y)) continue;
            // The old count is tested, so the position is stored once, for the topmost row's
            // leftmost difference. It means something only when the count is above zero.
            if (d.count++ == 0) {
                d.firstX = x;
                d.firstY = y;
            }
        }
    }
    return d;
}

// Returns text for the failure message, not a status, so a picture that cannot be saved does not
// hide the mismatch itself.
std::string KeepForLooking(const gdi::Surface& picture, const std::string& path) {
    std::string why;
    if (image::WritePng(picture, path, &why)) return path;
    return path + " (not written: " + why + ")";
}

::testing::AssertionResult MatchesGolden(const gdi::Surface& actual, const std::string& name) {
    const std::string expectedPath = std::string(SUNARO_GOLDEN_DIR) + "/" + name + ".png";
    // Comes before the reading, so that a golden image that does not exist yet can be created.
    if (UpdateRequested()) {
        if (std::string why; !image::WritePng(actual, expectedPath, &why))
            return ::testing::AssertionFailure() << "cannot write " << expectedPath << ": " << why;
        return ::testing::AssertionSuccess() << "wrote " << expectedPath;
    }
    const std::string out = GoldenOutputFolder() + "/" + name;
    gdi::Surface expected;
    if (std::string why; !image::ReadPng(expectedPath, expected, &why)) {
        return ::testing::AssertionFailure()
               << "no golden image " << expectedPath << " (" << why << "); the actual one is "
               << KeepForLooking(actual, out + ".actual.png") << " (SUNARO_UPDATE_GOLDEN=1 writes it)";
    }
    const SurfaceDifference d = Compare(expected, actual);
    if (d.count == 0) return ::testing::AssertionSuccess();
    const std::string actualPath = KeepForLooking(actual, out + ".actual.png");
    std::ostringstream why;
    // Sizes differ, so there is no first pixel to quote and no difference picture to draw.
    if (d.count < 0) {
        why << name << ": size " << actual.width() << "x" << actual.height() << ", expected "
            << expected.width() << "x" << expected.height() << "; see " << actualPath;
    } else {
        why << name << ": " << d.count << " pixel(s) differ, the first at (" << d.firstX << ", " << d.firstY
            << "): " << Hex(actual.at(d.firstX, d.firstY)) << ", expected "
            << Hex(expected.at(d.firstX, d.firstY)) << "; see " << actualPath << " and "
            << KeepForLooking(DiffImage(expected, actual), out + ".diff.png");
    }
    return ::testing::AssertionFailure() << why.str();
}

}  // namespace support
