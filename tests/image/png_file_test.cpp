// Surfaces written as PNG files and read back, and the failures reported.
#include "platform/image/png_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Scratch(const char* name) {
    const char* windir = std::getenv("SUNARO_WINDIR");
    std::filesystem::path dir = windir ? windir : "/tmp";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

gdi::Surface Sample() {
    gdi::Surface s(5, 3, 0x102030);
    s.set(0, 0, 0xFF0000);
    s.set(4, 2, 0x00FF7F);
    return s;
}

TEST(PngTest, WrittenSurfaceReadsBackPixelForPixel) {
    const std::string path = Scratch("round_trip.png");
    ASSERT_TRUE(image::WritePng(Sample(), path));
    gdi::Surface back;
    ASSERT_TRUE(image::ReadPng(path, back));
    EXPECT_EQ(back.width(), 5);
    EXPECT_EQ(back.pixels(), Sample().pixels());
}

TEST(PngTest, FailuresAreReportedAndLeaveTheSurfaceAlone) {
    const std::string notPng = Scratch("not_a.png");
    std::ofstream(notPng) << "plain text";
    gdi::Surface s = Sample();
    EXPECT_FALSE(image::ReadPng(notPng, s));
    EXPECT_FALSE(image::ReadPng(Scratch("missing.png"), s));
    EXPECT_EQ(s.pixels(), Sample().pixels());
    EXPECT_FALSE(image::WritePng(s, Scratch("no/such/folder/x.png")));
    EXPECT_FALSE(image::WritePng(gdi::Surface(), Scratch("empty.png")));
}

}  // namespace
