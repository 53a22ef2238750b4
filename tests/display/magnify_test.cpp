// Nearest-neighbour magnification, and the scale a desktop's DPI gives.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/x11/desktop_scale.h"
#include "platform/display/x11/magnify.h"

namespace display {
namespace {

TEST(Magnify, EachPixelBecomesASquareAndTheStrideIsRespected) {
    // Two rows of three pixels out of a source four pixels wide.
    const std::vector<std::uint32_t> src = {1, 2, 3, 99, 4, 5, 6, 99};
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(6 * scale * scale), 0);
        Magnify(src.data(), 3, 2, 4, scale, out.data());
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 3 * scale; ++x)
                EXPECT_EQ(out[static_cast<std::size_t>(y * 3 * scale + x)], src[(y / scale) * 4 + x / scale])
                    << x << "," << y;
    }
}

TEST(ScaleForDpi, TwoFrom144ThreeFrom240) {
    struct Case {
        double dpi;
        int scale;
    };
    for (const Case& c : {Case{0, 1}, Case{96, 1}, Case{143.9, 1}, Case{144, 2}, Case{192, 2}, Case{239, 2},
                          Case{240, 3}, Case{480, 3}}) {
        EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi;
    }
}

}  // namespace
}  // namespace display
