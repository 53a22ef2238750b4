// Pattern splitting, matching and listing behind DlgDirList, on a temporary tree.
#include "platform/user/dialog/dir_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/user/dialog.h"

namespace fs = std::filesystem;
using user::dirlist::EntryKind;

TEST(DirPatternMatch, WildcardsIgnoreCaseAndStarDotStarMatchesAll) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A star takes any run of characters, even none, while a question mark takes exactly one. In
    // "a*b*c" the stars take XX and YY, and the name must still end in c. A final ".*" also
    // accepts a name without a dot, as README and data show, but "*.txt" does need its dot.
    // Brackets stand for themselves and are not a character set.
    const Case cases[] = {
        {"*.TXT", "notes.txt", true},
        {"*.TXT", "notes.txt.bak", false},
        {"*.txt", "txt", false},
        {"?.c", "a.c", true},
        {"?.c", "ab.c", false},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*", "", true},
        {"[x]*", "[x]yz", true},
        {"DATA.*", "data", true},
        {"*a", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user::dirlist::MatchFilePattern(c.pattern, c.name), c.match)
            << c.pattern << " / " << c.name;
}

class DirTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs going on at the same time out of each other's
        // tree.
        root = fs::temp_directory_path() / ("dirlist_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a tree under a reused process id, and its
        // extra files would change the lists.
        fs::remove_all(root);
        fs::create_directories(root / "Sub");
        fs::create_directories(root / "[odd]");
        fs::create_directories(root / ".hidden");
        // The dot names are there to be left out: ".secret.txt" fits "*.TXT" by its letters, yet
        // no expected list has it, nor the ".hidden" folder.
        for (const char* f : {"b.TXT", "a.txt", "c.doc", "[x].txt", ".secret.txt"})
            std::ofstream(root / f) << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(DirTree, ListsMatchingFilesThenDirectoriesThenRoot) {
    std::vector<user::dirlist::Entry> out;
    ASSERT_TRUE(user::dirlist::ListDirectory(root.string(), "*.TXT", DDL_DIRECTORY | DDL_DRIVES, out));
    std::vector<std::string> shown;
    for (auto& e : out) shown.push_back(e.shown);
    // The pattern filters files only, so Sub is listed though it does not fit "*.TXT". The order
    // fits names compared in lowercase: '[' (0x5B) comes before 's' (0x73), whereas a plain byte
    // comparison would put the capital S (0x53) first.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"[x].txt", "a.txt", "b.TXT", "[..]", "[[odd]]", "[Sub]", "[-/-]"}));
    EXPECT_EQ(out[0].kind, EntryKind::File);  // brackets in a file name do not make it a directory
    EXPECT_EQ(out[0].name, "[x].txt");
    // The shown text puts one pair of brackets around a directory's name, so "[odd]" appears as
    // "[[odd]]". The kind and the name, not the shown text, tell what an entry is.
    EXPECT_EQ(out[4].kind, EntryKind::Directory);
    EXPECT_EQ(out[4].name, "[odd]");
    EXPECT_EQ(out[6].name, "/");
}

TEST_F(DirTree, AttributesSelectWhatIsListed) {
    std::vector<user::dirlist::Entry> out;
    ASSERT_TRUE(user::dirlist::ListDirectory(root.string(), "*.doc", 0, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].shown, "c.doc");
    // The vector still holds c.doc from the call before; a size of 3, not 4, shows that a listing
    // replaces what was there.
    ASSERT_TRUE(user::dirlist::ListDirectory(root.string(), "*", DDL_DIRECTORY | DDL_EXCLUSIVE, out));
    EXPECT_EQ(out.size(), 3u);  // [..], [[odd]], [Sub]
    EXPECT_FALSE(user::dirlist::ListDirectory((root / "missing").string(), "*", 0, out));
}

TEST(DirRoot, RootHasNoParentEntry) {
    std::vector<user::dirlist::Entry> out;
    ASSERT_TRUE(user::dirlist::ListDirectory("/", "*", DDL_DIRECTORY | DDL_EXCLUSIVE, out));
    // What the root holds differs between machines, so only the absence of the parent entry is
    // checked.
    for (auto& e : out) EXPECT_NE(e.shown, "[..]");
}

TEST_F(DirTree, SplitKeepsTheDirectoryPartAndDefaultsTheFilePart) {
    const std::string r = root.string();
    struct Case {
        std::string pattern, directory, file;
    };
    // The split looks at the disk, which is why these cases need the tree: "Sub" exists as a
    // directory and is taken whole, with no separator added, while "nofile.txt" does not and is
    // cut after the last slash. A backslash separates as well, and the directory part keeps its
    // separators as written.
    const Case cases[] = {
        {"", "", "*.*"},
        {"*.TXT", "", "*.TXT"},
        {r + "/Sub/*.TXT", r + "/Sub/", "*.TXT"},
        {r + "/Sub/", r + "/Sub/", "*.*"},
        {r + "/Sub", r + "/Sub", "*.*"},  // names a directory: list all of it
        {"a\\b\\*.c", "a\\b\\", "*.c"},
        {r + "/nofile.txt", r + "/", "nofile.txt"},
    };
    for (const Case& c : cases) {
        auto s = user::dirlist::Split(c.pattern);
        EXPECT_EQ(s.directory, c.directory) << c.pattern;
        EXPECT_EQ(s.filePattern, c.file) << c.pattern;
    }
}
