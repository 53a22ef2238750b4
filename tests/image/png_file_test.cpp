// Surfaces written as PNG files and read back, and the failures reported.
#include "platform/image/png_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/kernel/profile.h"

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
    scratch.write("not_a.png", "plain text");
    const std::string notPng = scratch.file("not_a.png");
    gdi::Surface s = Sample();
    // Each failure comes with its reason.
    std::string why[4];
    EXPECT_FALSE(image::ReadPng(notPng, s, &why[0]));
    EXPECT_FALSE(image::ReadPng(scratch.file("missing.png"), s, &why[1]));
    EXPECT_FALSE(image::WritePng(s, scratch.file("no/such/folder/x.png"), &why[2]));
    EXPECT_FALSE(image::WritePng(gdi::Surface(), scratch.file("empty.png"), &why[3]));
    for (const std::string& w : why) EXPECT_FALSE(w.empty());
    EXPECT_EQ(s.pixels(), Sample().pixels());
    EXPECT_FALSE(std::filesystem::exists(scratch.file("empty.png")));
}

// A picture replaces its file whole or not at all: what stands at the path
// and is no plain file stays as it was, and a write that fails half way
// leaves the old picture and no temporary beside it.
TEST(PngTest, APictureReplacesOnlyAPlainFileAndFailsWhole) {
    namespace fs = std::filesystem;
    ScratchFolder scratch;
    fs::create_directory(scratch.file("folder"));
    ASSERT_EQ(::mkfifo(scratch.file("fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        std::string why;
        EXPECT_FALSE(image::WritePng(Sample(), scratch.file(name), &why)) << name;
        EXPECT_EQ(why, "is not a plain file") << name;
    }
    EXPECT_TRUE(fs::is_directory(scratch.file("folder")));
    EXPECT_TRUE(fs::is_fifo(scratch.file("fifo")));

    const std::string keep = scratch.file("keep.png");
    ASSERT_TRUE(image::WritePng(Sample(), keep));
    kernel::SetWriteFaultHook(
        [](kernel::WriteStep step, std::size_t) { return step == kernel::WriteStep::Write; });
    std::string why;
    EXPECT_FALSE(image::WritePng(gdi::Surface(7, 7, 0), keep, &why));
    kernel::SetWriteFaultHook(nullptr);
    EXPECT_EQ(why, "cannot be written: the disk is full");
    gdi::Surface back;
    ASSERT_TRUE(image::ReadPng(keep, back));
    EXPECT_EQ(back.pixels(), Sample().pixels());
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(scratch.path())) entries += entry.exists();
    EXPECT_EQ(entries, 3) << "a temporary was left";
}

}  // namespace
