// Surfaces written as PNG files and read back, and the failures reported.
#include "platform/image/png_file.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/scratch_folder.h"

namespace {

// Different colours in opposite corners of a non-square surface make a flipped or mirrored copy
// compare unequal, and 0xFF0000 would show swapped red and blue.
gdi::Surface Sample() {
    gdi::Surface s(5, 3, 0x102030);
    s.set(0, 0, 0xFF0000);
    s.set(4, 2, 0x00FF7F);
    return s;
}

TEST(PngTest, WrittenSurfaceReadsBackPixelForPixel) {
    ScratchFolder scratch;
    const std::string path = scratch.file("round_trip.png");
    ASSERT_TRUE(image::WritePng(Sample(), path));
    gdi::Surface back;
    ASSERT_TRUE(image::ReadPng(path, back));
    EXPECT_EQ(back.width(), 5);
    EXPECT_EQ(back.pixels(), Sample().pixels());
}

TEST(PngTest, FailuresAreReportedAndLeaveTheSurfaceAlone) {
    ScratchFolder scratch;
    // This file exists, so the read has to fail on its content; the missing one below fails on
    // opening.
    scratch.write("not_a.png", "plain text");
    const std::string notPng = scratch.file("not_a.png");
    gdi::Surface s = Sample();
    EXPECT_FALSE(image::ReadPng(notPng, s));
    EXPECT_FALSE(image::ReadPng(scratch.file("missing.png"), s));
    // Both failed reads were given s, so one comparison with a fresh sample covers the two.
    EXPECT_EQ(s.pixels(), Sample().pixels());
    EXPECT_FALSE(image::WritePng(s, scratch.file("no/such/folder/x.png")));
    EXPECT_FALSE(image::WritePng(gdi::Surface(), scratch.file("empty.png")));
}

}  // namespace
