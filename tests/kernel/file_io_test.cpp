/*
 * Exercises the Windows-style file calls against real files in a scratch folder, from plain open,
 * seek, read, write and close to reopening a path whose file has changed in between. Two counters
 * are checked along the way: one goes up with each successful open, the other counts handles still
 * open and falls back on close. The later tests close a file before opening its path again,
 * because a closed file's descriptor may be kept and handed out once more. What a reopened path
 * reads must still be what it names at that moment.
 */
#include "platform/kernel/file_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"

namespace {

TEST(FileIo, OpenSeekReadClose) {
    ScratchFolder folder;
    folder.write("f.bin", "0123456789");
    // Both counts are taken before the open, so the checks below compare differences and don't
    // depend on what ran earlier in the process.
    std::size_t opensBefore = kernel::FileOpenCount();
    std::size_t openBefore = kernel::OpenFileCount();

    HFILE f = _lopen(folder.file("f.bin").c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(kernel::FileOpenCount(), opensBefore + 1);
    EXPECT_EQ(_llseek(f, 4, SEEK_FROM_START), 4);
    char buffer[16] = {};
    EXPECT_EQ(_lread(f, buffer, 3), 3u);
    EXPECT_STREQ(buffer, "456");
    // The seek to 4 and the read of 3 leave the position at 7 of 10 bytes, so 3 remain although 16
    // are asked for. The next read, at the end, gives 0 and not the error value.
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
    // Opening for read and write neither truncates nor appends: two bytes go over the start of
    // "abc", and the third stays.
    EXPECT_EQ(_lwrite(f, "XY", 2), 2u);
    _lclose(f);
    EXPECT_EQ(folder.read("w.bin"), "XYc");
}

}  // namespace

namespace {

// Makes a single read from the handle's current position, so a text must fit in 64 bytes. The end
// of the file gives an empty string and a failed read "(error)", which keeps the two apart in the
// checks.
std::string ReadAll(HFILE f) {
    char buffer[64];
    const UINT n = _lread(f, buffer, sizeof buffer);
    return n == static_cast<UINT>(-1) ? "(error)" : std::string(buffer, n);
}

// A file read, closed and opened again is read from its start, and always
// as the file its path names now.
TEST(FileIo, OpeningAgainReadsWhatThePathNamesNow) {
    ScratchFolder folder;
    const std::string path = folder.file("g.bin");
    folder.write("g.bin", "first");
    HFILE f = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(ReadAll(f), "first");
    _lclose(f);

    const std::size_t opens = kernel::FileOpenCount();
    f = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(kernel::FileOpenCount(), opens + 1);
    EXPECT_EQ(ReadAll(f), "first") << "from the start again";
    _lclose(f);

    // The new text is written under another name and renamed over the path, so the path then names
    // a different file instead of the old one with new contents.
    folder.write("g.new", "second");
    std::filesystem::rename(folder.file("g.new"), path);
    f = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(ReadAll(f), "second") << "a file put in its place";
    _lclose(f);

    std::filesystem::remove(path);
    EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR) << "a removed file";
    std::filesystem::create_directory(path);
    EXPECT_EQ(_lopen(path.c_str(), OF_READ), HFILE_ERROR) << "a folder in its place";
    // An absolute zero, so a handle left open by an earlier test in the same process would fail
    // here too. The files closed above must not count as open.
    EXPECT_EQ(kernel::OpenFileCount(), 0u);
}

TEST(FileIo, TwoHandlesOfOneFileKeepTheirOwnPositions) {
    ScratchFolder folder;
    folder.write("p.bin", "abcdef");
    HFILE a = _lopen(folder.file("p.bin").c_str(), OF_READ);
    HFILE b = _lopen(folder.file("p.bin").c_str(), OF_READ);
    ASSERT_NE(a, HFILE_ERROR);
    ASSERT_NE(b, HFILE_ERROR);
    ASSERT_NE(a, b);
    EXPECT_EQ(_llseek(a, 4, SEEK_FROM_START), 4);
    EXPECT_EQ(ReadAll(b), "abcdef");
    EXPECT_EQ(ReadAll(a), "ef");
    // The refused seek must leave the position at 6, where the last read ended; the next check
    // relies on it, as 6 - 2 gives 4.
    EXPECT_EQ(_llseek(a, -1, SEEK_FROM_START), -1) << "before the start";
    EXPECT_EQ(_llseek(a, -2, SEEK_FROM_CURRENT), 4);
    EXPECT_EQ(_llseek(b, 10, SEEK_FROM_START), 10);
    EXPECT_EQ(ReadAll(b), "") << "past the end";
    _lclose(a);
    _lclose(b);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// What can happen to a kept file's path between two opens: each case leaves
// the path naming a file that holds "second" (or "FIRST", written in place).
struct PathChange {
    const char* what;
    void (*change)(const ScratchFolder& folder);
    // The text that every open after the change must read.
    const char* reads;
};

const PathChange kPathChanges[] = {
    {"nothing", [](const ScratchFolder&) {}, "first"},
    {"written in place",
     [](const ScratchFolder& f) {
         // "r+" writes into the existing file without truncating it, and "FIRST" is as long as
         // "first", so neither the file's identity nor its size changes, only its bytes.
         std::FILE* out = std::fopen(f.file("a/b/g.bin").c_str(), "r+");
         std::fputs("FIRST", out);
         std::fclose(out);
     },
     "FIRST"},
    {"renamed over",
     [](const ScratchFolder& f) {
         f.write("a/b/g.new", "second");
         fs::rename(f.file("a/b/g.new"), f.file("a/b/g.bin"));
     },
     "second"},
    {"removed and made anew",
     [](const ScratchFolder& f) {
         fs::remove(f.file("a/b/g.bin"));
         f.write("a/b/g.bin", "second");
     },
     "second"},
    {"a link to another file in its place",
     [](const ScratchFolder& f) {
         f.write("other.bin", "second");
         fs::remove(f.file("a/b/g.bin"));
         fs::create_symlink(f.file("other.bin"), f.file("a/b/g.bin"));
     },
     "second"},
    {"its folder moved away and another made",
     [](const ScratchFolder& f) {
         // The old g.bin is itself untouched and lives on under "old"; only the folder on the way
         // to it is another one. The next case does the same one level higher.
         fs::rename(f.file("a/b"), f.file("old"));
         fs::create_directory(f.file("a/b"));
         f.write("a/b/g.bin", "second");
     },
     "second"},
    {"a folder above moved away and another made",
     [](const ScratchFolder& f) {
         fs::rename(f.file("a"), f.file("old"));
         fs::create_directories(f.file("a/b"));
         f.write("a/b/g.bin", "second");
     },
     "second"},
};

// A closed file's descriptor is given again for its path, and never once
// the path may name another file: the next open reads what it names now.
TEST(FileIo, AKeptFileFollowsItsPath) {
    for (const PathChange& c : kPathChanges) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        fs::create_directories(folder.file("a/b"));
        folder.write("a/b/g.bin", "first");
        const std::string path = folder.file("a/b/g.bin");
        HFILE f = _lopen(path.c_str(), OF_READ);
        ASSERT_NE(f, HFILE_ERROR);
        EXPECT_EQ(ReadAll(f), "first");
        _lclose(f);
        const HFILE kept = f;
        f = _lopen(path.c_str(), OF_READ);
        // The first two opens must share a descriptor, which proves the file was really kept
        // before the change is made; otherwise the reads below would show nothing about kept
        // files.
        EXPECT_EQ(f, kept) << "the kept descriptor again";
        _lclose(f);

        c.change(folder);
        f = _lopen(path.c_str(), OF_READ);
        ASSERT_NE(f, HFILE_ERROR);
        EXPECT_EQ(ReadAll(f), c.reads);
        _lclose(f);
        f = _lopen(path.c_str(), OF_READ);
        EXPECT_EQ(ReadAll(f), c.reads) << "and kept again after";
        _lclose(f);
    }
    EXPECT_EQ(kernel::OpenFileCount(), 0u);
}

}  // namespace
