// The About picture as the About box reads it: the DIB header, the colour
// table, the row layout, and that the build drew an actual picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

#include "platform/kernel/resource.h"
#include "resources/program_resources.h"

namespace {

std::uint32_t Read32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t Read16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

class AboutPicture : public ::testing::Test {
protected:
    void SetUp() override {
        resources::RegisterProgramResources();
        resource = kernel::FindProgramResource(kernel::ResourceType::Bitmap, "Sunaro");
        ASSERT_NE(resource, nullptr);
        bytes = static_cast<const unsigned char*>(resource->data);
    }
    const kernel::Resource* resource = nullptr;
    const unsigned char* bytes = nullptr;
};

TEST_F(AboutPicture, HeaderIsTheOneTheAboutBoxExpects) {
    struct Field {
        const char* name;
        int offset, size;
        std::uint32_t value;
    };
    const Field fields[] = {
        {"biSize", 0, 4, 40},          {"biWidth", 4, 4, 271},           {"biHeight", 8, 4, 194},
        {"biPlanes", 12, 2, 1},        {"biBitCount", 14, 2, 8},         {"biCompression", 16, 4, 0},
        {"biSizeImage", 20, 4, 52768}, {"biXPelsPerMeter", 24, 4, 2913}, {"biYPelsPerMeter", 28, 4, 2913},
        {"biClrUsed", 32, 4, 0},
    };
    for (const Field& f : fields) {
        const std::uint32_t v = f.size == 4 ? Read32(bytes + f.offset) : Read16(bytes + f.offset);
        EXPECT_EQ(v, f.value) << f.name;
    }
    // Header, 256 RGBQUADs, 194 rows of 272 bytes: nothing more, nothing less.
    EXPECT_EQ(resource->size, 40u + 256u * 4u + 272u * 194u);
    EXPECT_EQ(resources::kSunaroPictureSize, resource->size);
}

TEST_F(AboutPicture, ColourTableAndRowsHoldAPicture) {
    const unsigned char* table = bytes + 40;
    std::set<std::uint32_t> colours;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(table[4 * i + 3], 0) << "rgbReserved of entry " << i;
        colours.insert(Read32(table + 4 * i) & 0xFFFFFF);
    }
    // A gradient sky with shaded text needs a rich table; a flat or broken
    // quantizer gives a handful of colours.
    EXPECT_GT(colours.size(), 200u);

    const unsigned char* rows = table + 1024;
    std::set<unsigned char> used;
    for (int y = 0; y < 194; ++y) {
        for (int x = 0; x < 271; ++x) used.insert(rows[272 * y + x]);
        EXPECT_EQ(rows[272 * y + 271], 0) << "padding of row " << y;
    }
    EXPECT_GT(used.size(), 200u);
    // Bottom row first: the sky is dark at the top, the horizon bright.
    auto brightness = [&](int storedRow) {
        long sum = 0;
        for (int x = 0; x < 271; ++x) {
            const unsigned char* c = table + 4 * rows[272 * storedRow + x];
            sum += c[0] + c[1] + c[2];
        }
        return sum;
    };
    EXPECT_LT(brightness(193), brightness(70));
}

}  // namespace
