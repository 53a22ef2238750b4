// The kept pixel blocks: a large block given back serves the next surface it
// can hold, cleared; and two are kept at most, the larger ones.
#include "platform/gdi/pixel_blocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/surface.h"

namespace {

// Large enough to be kept when given back. The tests also use fractions of it: a third can still
// be served by a kept block, an eighth goes to the host allocator.
constexpr std::size_t kLarge = 256 * 1024;

// Each test starts with no block kept, whatever ran before it.
class PixelBlocksTest : public ::testing::Test {
protected:
    // The kept blocks are shared by the whole process. The tests compare addresses, so a block
    // left by an earlier test could be handed out in place of the expected one.
    void SetUp() override { gdi::pixel_blocks_detail::ReleaseKept(); }
};

TEST_F(PixelBlocksTest, AGivenBackBlockServesTheNextThatFitsIt) {
    void* a = gdi::TakePixelBlock(kLarge);
    gdi::GivePixelBlock(a, kLarge);
    EXPECT_EQ(gdi::TakePixelBlock(kLarge - 1000), a) << "a smaller need";
    // The size given back is the smaller need, but the block goes on counting with the size it was
    // made with. That is why the full kLarge request below can have it again.
    gdi::GivePixelBlock(a, kLarge - 1000);
    void* b = gdi::TakePixelBlock(kLarge / 8);
    EXPECT_NE(b, a) << "a small block is the host allocator's";
    void* c = gdi::TakePixelBlock(kLarge);
    EXPECT_EQ(c, a) << "given back whole: it still holds its first size";
    gdi::GivePixelBlock(b, kLarge / 8);
    gdi::GivePixelBlock(c, kLarge);
    void* d = gdi::TakePixelBlock(kLarge);
    gdi::GivePixelBlock(d, kLarge);
    void* e = gdi::TakePixelBlock(kLarge / 3);
    EXPECT_EQ(e, d) << "a kept block serves any need it holds";
    gdi::GivePixelBlock(e, kLarge / 3);
}

TEST_F(PixelBlocksTest, BlocksComeZeroedAlsoWhenKept) {
    for (std::size_t bytes : {std::size_t{100}, kLarge}) {
        auto* a = static_cast<unsigned char*>(gdi::TakePixelBlock(bytes));
        EXPECT_TRUE(std::all_of(a, a + bytes, [](unsigned char b) { return b == 0; })) << bytes;
        // Dirties the whole block, so that zeros in the next one cannot be left over from the
        // first clearing.
        std::memset(a, 0xAB, bytes);
        gdi::GivePixelBlock(a, bytes);
        auto* again = static_cast<unsigned char*>(gdi::TakePixelBlock(bytes));
        EXPECT_TRUE(std::all_of(again, again + bytes, [](unsigned char b) { return b == 0; })) << bytes;
        gdi::GivePixelBlock(again, bytes);
    }
}

// A block is cleared as it is given back, but only where it was drawn on:
// the pages never touched (a window's surface before it is minimized) take
// no memory while it is kept, and it still comes back all zero.
TEST_F(PixelBlocksTest, AKeptBlockTakesNoPagesItWasNeverDrawnOn) {
    constexpr std::size_t kBytes = 64 * 4096;
    auto* a = static_cast<unsigned char*>(gdi::TakePixelBlock(kBytes));
    std::memset(a, 0xAB, 100);
    a[kBytes - 1] = 0xCD;
    gdi::GivePixelBlock(a, kBytes);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* first = reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(a) & ~(page - 1));
    std::vector<unsigned char> resident((kBytes + 2 * page) / page);
    ASSERT_EQ(mincore(first, resident.size() * page, resident.data()), 0);
    const auto touched =
        std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; });
    EXPECT_LE(touched, 3) << "pages resident in the kept block";
    auto* again = static_cast<unsigned char*>(gdi::TakePixelBlock(kBytes));
    ASSERT_EQ(again, a);
    EXPECT_TRUE(std::all_of(again, again + kBytes, [](unsigned char b) { return b == 0; }));
    gdi::GivePixelBlock(again, kBytes);
}

TEST_F(PixelBlocksTest, TwoAreKeptAndTheLargerStay) {
    void* small = gdi::TakePixelBlock(kLarge);
    void* middle = gdi::TakePixelBlock(kLarge + 4096);
    void* large = gdi::TakePixelBlock(kLarge + 8192);
    // The first two fill both places. The third is larger than either, so the smallest is let go,
    // and the two requests below are served by the middle and then the large block.
    gdi::GivePixelBlock(small, kLarge);
    gdi::GivePixelBlock(middle, kLarge + 4096);
    gdi::GivePixelBlock(large, kLarge + 8192);
    void* first = gdi::TakePixelBlock(kLarge);
    void* second = gdi::TakePixelBlock(kLarge);
    EXPECT_EQ(first, middle) << "the smallest that fits";
    EXPECT_EQ(second, large);
    gdi::GivePixelBlock(first, kLarge);
    gdi::GivePixelBlock(second, kLarge);
}

TEST_F(PixelBlocksTest, SurfacesOfLargeAndSmallSizesKeepTheirPixels) {
    // Through the surface: a new surface in a kept block is filled anew.
    { gdi::Surface big(512, 300, 0x123456); }
    // With 150000 pixels it fits where the 153600 of the surface before it were. Leftovers would
    // show as 0x123456.
    gdi::Surface again(500, 300, 0);
    EXPECT_EQ(again.at(499, 299), 0u);
    EXPECT_EQ(again.at(0, 0), 0u);
    gdi::Surface tiny(3, 2, 0xABCDEF);
    EXPECT_EQ(tiny.at(2, 1), 0xABCDEFu);
    gdi::Surface copy = again;
    EXPECT_EQ(copy.pixels(), again.pixels());
}

}  // namespace
