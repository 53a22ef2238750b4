#include "platform/kernel/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/scratch_folder.h"

namespace {

TEST(FileIo, OpenSeekReadClose) {
    ScratchFolder folder;
    folder.write("f.bin", "0123456789");
    std::size_t opensBefore = kernel::FileOpenCount();
    std::size_t openBefore = kernel::OpenFileCount();

    HFILE f = _lopen(folder.file("f.bin").c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(kernel::FileOpenCount(), opensBefore + 1);
    EXPECT_EQ(_llseek(f, 4, SEEK_FROM_START), 4);
    char buffer[16] = {};
    EXPECT_EQ(_lread(f, buffer, 3), 3u);
    EXPECT_STREQ(buffer, "456");
    EXPECT_EQ(_lread(f, buffer, 16), 3u) << "a short read at the end of the file";
    EXPECT_EQ(_lread(f, buffer, 16), 0u);
    EXPECT_EQ(_llseek(f, -2, SEEK_FROM_END), 8);
    EXPECT_EQ(_llseek(f, 0, 7), -1);
    EXPECT_EQ(_lwrite(f, "x", 1), static_cast<UINT>(-1)) << "opened read-only";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(kernel::OpenFileCount(), openBefore);

    // A closed or never issued handle is refused.
    EXPECT_EQ(_lclose(f), HFILE_ERROR);
    EXPECT_EQ(_lread(f, buffer, 1), static_cast<UINT>(-1));
    EXPECT_EQ(_llseek(f, 0, SEEK_FROM_START), -1);
    EXPECT_EQ(_lread(0, buffer, 1), static_cast<UINT>(-1)) << "standard input is not ours";
    EXPECT_EQ(_lclose(HFILE_ERROR), HFILE_ERROR);
}

TEST(FileIo, OpenFailuresAndWriting) {
    ScratchFolder folder;
    EXPECT_EQ(_lopen(folder.file("missing").c_str(), OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(nullptr, OF_READ), HFILE_ERROR);

    folder.write("w.bin", "abc");
    HFILE f = _lopen(folder.file("w.bin").c_str(), OF_READWRITE);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "XY", 2), 2u);
    _lclose(f);
    EXPECT_EQ(folder.read("w.bin"), "XYc");
}

}  // namespace
