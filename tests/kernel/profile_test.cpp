/*
 * Runs the profile calls against real INI files and compares both the values returned and the
 * exact bytes left on disk. Most tests make a ScratchFolder first: a file name without a slash is
 * looked up there, so text put in with folder.write is what the calls read, and folder.read shows
 * what they stored. Reading and writing rules sit in two tables of cases run through parameterized
 * tests. Failures in the middle of a write are produced by a fault hook, which is shared kernel
 * state and stays in force until cleared, so the tests using it set it to null again.
 */
#include "platform/kernel/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"

namespace {

// Has no slash, so the profile calls resolve it in the settings folder and not in the current
// directory.
const char kIni[] = "test.ini";

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: the default "DEF" is expected
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileRead : public testing::TestWithParam<ReadCase> {};

// Checks the returned length along with the text. The length leaves out the terminating zero, so
// "v w" gives 3 and an empty value gives 0, which differs from the 3 of a missing key's "DEF".
TEST_P(ProfileRead, FindsTheValue) {
    ScratchFolder folder;
    const ReadCase& c = GetParam();
    folder.write(kIni, c.file);
    char buffer[64];
    int n = GetPrivateProfileString(c.section, c.key, "DEF", buffer, sizeof buffer, kIni);
    std::string expected = c.expected ? c.expected : "DEF";
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(n, static_cast<int>(expected.size()));
}

// The file text is chosen so that a wrong rule gives a different answer. In first_section_wins, j
// stands only in the second [A], so the default shows that the search ends with the first. In
// garbage_lines, "[A" without its bracket opens no section, so k=v belongs to none and the later
// k=w is found. The comment cases ask for the key ";k", which a parser that took the line for a
// key would find.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(ReadCase{"plain", "[A]\nk=v\n", "A", "k", "v"},
                    ReadCase{"case_ignored", "[GeneralSetup]\nFontPath=x\n", "generalsetup", "FONTPATH", "x"},
                    ReadCase{"crlf", "[A]\r\nk=v\r\nm=w\r\n", "A", "m", "w"},
                    ReadCase{"blanks_trimmed", "  [ A ]  \n  k  =  v w  \n", "A", "k", "v w"},
                    ReadCase{"tabs_trimmed", "\t[\tA\t]\t\n\tk\t=\tv w\t\n", "A", "k", "v w"},
                    ReadCase{"tab_before_a_comment", "[A]\n\t;k=v\n", "A", ";k", nullptr},
                    ReadCase{"tab_before_a_section", "[A]\nk=1\n\t[B]\nk=2\n", "B", "k", "2"},
                    ReadCase{"first_key_wins", "[A]\nk=1\nk=2\n", "A", "k", "1"},
                    ReadCase{"first_section_wins", "[A]\nk=1\n[A]\nk=2\nj=3\n", "A", "j", nullptr},
                    ReadCase{"other_section", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
                    ReadCase{"missing_key", "[A]\nk=v\n", "A", "x", nullptr},
                    ReadCase{"missing_section", "[A]\nk=v\n", "B", "k", nullptr},
                    ReadCase{"empty_value", "[A]\nk=\n", "A", "k", ""},
                    ReadCase{"comment_not_a_key", "[A]\n;k=v\n", "A", ";k", nullptr},
                    ReadCase{"no_final_line_end", "[A]\nk=v", "A", "k", "v"},
                    ReadCase{"key_before_any_section", "k=v\n[A]\n", "A", "k", nullptr},
                    ReadCase{"garbage_lines", "%%$#\n[A\nk=v\n[A]\n=x\nk=w\n", "A", "k", "w"},
                    ReadCase{"quotes_dropped", "[A]\nk=\" v \"\n", "A", "k", " v "},
                    ReadCase{"one_quote_kept", "[A]\nk=\"v\n", "A", "k", "\"v"},
                    ReadCase{"binary_bytes", "\x01\xff\xfe[\x80]\n[A]\nk=\xa4\xa2\n", "A", "k", "\xa4\xa2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The size counts the terminating zero: with 4, "abcdef" is stored as "abc" plus a zero in
// buffer[3], and buffer[4] keeps its 'z' to show that nothing is written past the size. A default
// is cut the same way, and a size of 1 leaves room for the zero alone.
TEST(ProfileString, CopiesAtMostSizeMinusOne) {
    ScratchFolder folder;
    folder.write(kIni, "[A]\nk=abcdef\n");
    char buffer[8] = "zzzzzzz";
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", buffer, 4, kIni), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'z');
    EXPECT_EQ(GetPrivateProfileString("A", "x", "longdefault", buffer, 4, kIni), 3);
    EXPECT_STREQ(buffer, "lon");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", buffer, 1, kIni), 0);
    EXPECT_STREQ(buffer, "");
}

// A null default counts as an empty string, so the result is length 0. The integer call hands its
// default back unchanged.
TEST(ProfileString, MissingFileGivesDefault) {
    ScratchFolder folder;
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileString("A", "k", "d", buffer, sizeof buffer, "none.ini"), 1);
    EXPECT_STREQ(buffer, "d");
    EXPECT_EQ(GetPrivateProfileString("A", "k", nullptr, buffer, sizeof buffer, "none.ini"), 0);
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 7, "none.ini"), 7);
}

TEST(ProfileString, PathWithSlashIsUsedAsGiven) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.file("sub"));
    folder.write("sub/x.ini", "[A]\nk=there\n");
    char buffer[16];
    GetPrivateProfileString("A", "k", "", buffer, sizeof buffer, folder.file("sub/x.ini").c_str());
    EXPECT_STREQ(buffer, "there");
}

struct IntCase {
    const char* value;  // nullptr: the key is missing
    int expected;
};

// The default of 99 is for a missing key only; a key whose value has no leading number, such as
// "ab" or "-", reads as 0. Blanks before the number are skipped and parsing stops at the first
// character that is not a digit. The longest number has 4135583743 in its low 32 bits, which as a
// signed int is -159383553.
TEST(ProfileInt, Parsing) {
    const IntCase cases[] = {
        {"12", 12},
        {"  42", 42},
        {"\t7", 7},
        {"-1", -1},
        {"+5", 5},
        {"12ab", 12},
        {"ab", 0},
        {"", 0},
        {"-", 0},
        {"1 2", 1},
        {"65535", 65535},
        {"70000", 70000},
        {"300", 300},
        {nullptr, 99},
        // Beyond 32 bits the value wraps modulo 2^32, keeping its low bits: 2^32 + 44 reads as 44.
        {"4294967340", 44},
        {"99999999999999999999999", -159383553},
    };
    ScratchFolder folder;
    for (const IntCase& c : cases) {
        // A null value leaves the section without the key. The same file is rewritten for every
        // case, so a read must not answer from the text of the case before.
        folder.write(kIni, c.value ? std::string("[A]\nk=") + c.value + "\n" : "[A]\n");
        EXPECT_EQ(GetPrivateProfileInt("A", "k", 99, kIni), c.expected) << (c.value ? c.value : "(missing)");
    }
}

// One edit and the whole file expected after it. A null before means that there is no file yet, a
// null value removes the key, and a null key removes the whole section.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

// Compares the complete file, so a lost comment, a moved line or an extra blank line fails as
// surely as a wrong value.
TEST_P(ProfileWrite, EditsTheFile) {
    ScratchFolder folder;
    const WriteCase& c = GetParam();
    if (c.before) folder.write(kIni, c.before);
    EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, kIni), TRUE);
    EXPECT_EQ(folder.read(kIni), c.after);
}

// Matching ignores case but the file's own spelling stays: writing "K" in "a" changes the line k=1
// to k=9. A new key goes right after the section's last entry, ahead of the blank line before [B],
// and a new section gets a blank line in front of it. An edit also turns the line ends from CRLF
// to LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"new_file", nullptr, "A", "k", "v", "[A]\nk=v\n"},
        WriteCase{"replace_in_place", "; top\n[A]\nk=1\nj=2\n", "a", "K", "9", "; top\n[A]\nk=9\nj=2\n"},
        WriteCase{"new_key_at_end_of_section", "[A]\nk=1\n\n[B]\nx=1\n", "A", "n", "2",
                  "[A]\nk=1\nn=2\n\n[B]\nx=1\n"},
        WriteCase{"new_section_at_end", "[A]\nk=1\n", "B", "n", "2", "[A]\nk=1\n\n[B]\nn=2\n"},
        WriteCase{"other_lines_kept", "[A]\n; note\nunknown=3\ngarbage\nk=1\n", "A", "k", "2",
                  "[A]\n; note\nunknown=3\ngarbage\nk=2\n"},
        WriteCase{"first_duplicate_replaced", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        WriteCase{"crlf_becomes_lf", "[A]\r\nk=1\r\n", "A", "k", "2", "[A]\nk=2\n"},
        WriteCase{"no_final_line_end", "[A]\nk=1", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        WriteCase{"empty_value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
        WriteCase{"null_value_removes_key", "[A]\nk=1\nj=2\n", "A", "k", nullptr, "[A]\nj=2\n"},
        WriteCase{"null_key_removes_section", "[A]\nk=1\n[B]\nj=2\n", "A", nullptr, nullptr, "[B]\nj=2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line end in a section, key or value would start a new line, and so could add a section or key
// of its own. A key holding '=' would read back split in the wrong place: "k=j" with value "x"
// would be key k with value "j=x". The last check shows that a refused call leaves the file alone.
TEST(ProfileWrite, RefusesTextThatWouldAddLines) {
    ScratchFolder folder;
    folder.write(kIni, "[A]\nk=1\n");
    EXPECT_EQ(WritePrivateProfileString("A", "k", "x\n[Evil]\nk=2", kIni), FALSE);
    EXPECT_EQ(WritePrivateProfileString("A", "k\r", "x", kIni), FALSE);
    EXPECT_EQ(WritePrivateProfileString("A", "k=j", "x", kIni), FALSE);
    EXPECT_EQ(WritePrivateProfileString("A]\n[B", "k", "x", kIni), FALSE);
    EXPECT_EQ(WritePrivateProfileString("", "k", "x", kIni), FALSE);
    EXPECT_EQ(folder.read(kIni), "[A]\nk=1\n");
}

// Reading trims blanks and drops enclosing quotes, so values with either
// are written in quotes: what is written is what is read.
TEST(ProfileWrite, EveryValueReadsBackAsWritten) {
    ScratchFolder folder;
    // The values that hold quotes are the hard ones: "" stored bare would lose its own pair on
    // reading and come back empty, so it needs an outer pair. The empty string must come back as
    // empty and not as DEF.
    for (const char* value : {" lead", "trail\t", "\"quoted\"", "\"", "\"\"", " \"both\" ", "in side", ""}) {
        ASSERT_EQ(WritePrivateProfileString("A", "k", value, kIni), TRUE) << value;
        char buffer[64];
        GetPrivateProfileString("A", "k", "DEF", buffer, sizeof buffer, kIni);
        EXPECT_STREQ(buffer, value);
    }
    WritePrivateProfileString("A", "k", "plain", kIni);
    EXPECT_EQ(folder.read(kIni), "[A]\nk=plain\n") << "plain values stay unquoted";
}

// The new text goes to a temporary file that is renamed over the old one, so the old mode has to
// be carried across or the file would end up with that of the temporary. Counting the folder's
// entries shows that the rename used it up.
TEST(ProfileWrite, KeepsPermissionsAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    folder.write(kIni, "[A]\nk=1\n");
    chmod(folder.file(kIni).c_str(), 0640);
    ASSERT_EQ(WritePrivateProfileString("A", "k", "2", kIni), TRUE);
    struct stat st {};
    ASSERT_EQ(stat(folder.file(kIni).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// Renaming over the link itself would put a plain file in its place and leave real.ini with the
// old value. The link has to be resolved first, so that its target is what gets replaced.
TEST(ProfileWrite, FollowsASymbolicLink) {
    ScratchFolder folder;
    folder.write("real.ini", "[A]\nk=1\n");
    std::filesystem::create_symlink(folder.file("real.ini"), folder.file(kIni));
    ASSERT_EQ(WritePrivateProfileString("A", "k", "2", kIni), TRUE);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file(kIni)));
    EXPECT_EQ(folder.read("real.ini"), "[A]\nk=2\n");
}

// Fails every step from the second piece of data on, as a disk that fills up
// in the middle of the write.
bool FailAfterFirstPiece(kernel::WriteStep step, std::size_t offset) {
    return step == kernel::WriteStep::Write && offset > 0;
}
// Returning true makes the step fail. Here the data has been written but is not yet known to be on
// disk.
bool FailSync(kernel::WriteStep step, std::size_t) {
    return step == kernel::WriteStep::Sync;
}
// Fails at the point where the finished temporary file would take the old file's place.
bool FailRename(kernel::WriteStep step, std::size_t) {
    return step == kernel::WriteStep::Rename;
}
bool FailOpen(kernel::WriteStep step, std::size_t) {
    return step == kernel::WriteStep::Open;
}

// The old text has CRLF line ends, which a successful edit would turn into LF, so even a rewrite
// that kept the values would show in the comparison.
TEST(ProfileWrite, FailureLeavesOldFileByteForByte) {
    std::string old = "; kept\r\n[A]\r\nk=1\r\n";
    // The long line makes the file too big for one piece. If it were written in a single piece,
    // FailAfterFirstPiece would not fire and the write would succeed.
    old += "[Big]\r\n" + std::string(2000, 'x') + "=y\r\n";
    for (kernel::WriteFaultHook hook : {FailAfterFirstPiece, FailSync, FailRename, FailOpen}) {
        ScratchFolder folder;
        folder.write(kIni, old);
        kernel::SetWriteFaultHook(hook);
        // An EXPECT and not an ASSERT: an ASSERT that failed would leave the test here with the
        // hook still set, and later tests would fail too.
        EXPECT_EQ(WritePrivateProfileString("A", "k", "2", kIni), FALSE);
        kernel::SetWriteFaultHook(nullptr);
        EXPECT_EQ(folder.read(kIni), old);
        int entries = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
        EXPECT_EQ(entries, 1) << "temporary file left behind";
    }
}

// A profile that did not exist is written without waiting for the disk (a
// crash leaves it missing or empty, which reads the same); one written over
// an old file is synced, so a crash never loses what it held.
TEST(ProfileWrite, OnlyAFirstWriteGoesUnsynced) {
    ScratchFolder folder;
    kernel::SetWriteFaultHook(FailSync);
    // With FailSync in place, a write can return TRUE only if it did not sync, so the result tells
    // whether a sync was tried.
    EXPECT_EQ(WritePrivateProfileString("A", "k", "1", kIni), TRUE) << "a new file";
    EXPECT_EQ(WritePrivateProfileString("A", "k", "2", kIni), FALSE) << "over the old file";
    kernel::SetWriteFaultHook(nullptr);
    EXPECT_EQ(folder.read(kIni), "[A]\nk=1\n");
}

// A batch changes the file once, at its end: in between, reads of the file
// see the pending values while the file on disk keeps the old ones, and a
// batch that cannot be stored leaves the old file as it was.
TEST(ProfileBatch, ReplacesTheFileOnceAtItsEnd) {
    ScratchFolder folder;
    folder.write(kIni, "[A]\nk=1\n");
    {
        kernel::ScopedProfileBatch batch(kIni);
        // Inside the batch, TRUE means that the change was taken into the pending text. Whether it
        // can be stored is known only from commit.
        EXPECT_EQ(WritePrivateProfileString("A", "k", "2", kIni), TRUE);
        EXPECT_EQ(WritePrivateProfileString("B", "n", "3", kIni), TRUE);
        EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, kIni), 2);
        EXPECT_EQ(folder.read(kIni), "[A]\nk=1\n");
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(folder.read(kIni), "[A]\nk=2\n\n[B]\nn=3\n");

    {
        // The failed commit must drop the pending 9: once the batch has gone, both the file and
        // the reads are back at 2.
        kernel::ScopedProfileBatch batch(kIni);
        EXPECT_EQ(WritePrivateProfileString("A", "k", "9", kIni), TRUE);
        kernel::SetWriteFaultHook(FailRename);
        EXPECT_FALSE(batch.commit());
        kernel::SetWriteFaultHook(nullptr);
    }
    EXPECT_EQ(folder.read(kIni), "[A]\nk=2\n\n[B]\nn=3\n");
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, kIni), 2);

    // A batch left without its commit changes nothing, and reads see the
    // file again once it is gone.
    {
        kernel::ScopedProfileBatch batch(kIni);
        EXPECT_EQ(WritePrivateProfileString("A", "k", "7", kIni), TRUE);
    }
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, kIni), 2);
    EXPECT_EQ(folder.read(kIni), "[A]\nk=2\n\n[B]\nn=3\n");
}

TEST(ProfileWrite, FolderThatCannotBeMadeFails) {
    ScratchFolder folder;
    folder.write("plainfile", "x");
    // A path below a plain file cannot be created by any user, root included, which taking away
    // permissions would not ensure.
    std::string inside = folder.file("plainfile") + "/x.ini";
    EXPECT_EQ(WritePrivateProfileString("A", "k", "v", inside.c_str()), FALSE);
    // A Windows directory that cannot be created: every call fails or gives its default.
    setenv("SUNARO_WINDIR", (folder.file("plainfile") + "/sub").c_str(), 1);
    EXPECT_EQ(WritePrivateProfileString("A", "k", "v", kIni), FALSE);
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 5, kIni), 5);
}

// Puts each file through a read, a write and a read back, so that damaged or huge content is shown
// to survive an edit as well as a lookup.
TEST(ProfileBadFiles, NoCrashAndSensibleValues) {
    ScratchFolder folder;
    std::string longLine(100000, 'q');
    std::string manySections;
    for (int i = 0; i < 10000; ++i)
        manySections += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    // Grows to at least the limit. Adding the 10 bytes of "[A]\nk=end\n" then takes the file over
    // it even if the filler stops exactly there. The case cut 100 bytes short stays under it, even
    // after the New section is added.
    std::string big;
    while (big.size() < kernel::kMaxProfileBytes) big += "[Filler]\n" + std::string(1000, 'f') + "=1\n";
    std::string binary;
    // 37 is odd, so i * 37 runs through all 256 byte values, zero and line ends among them, before
    // it repeats.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);

    // A null expected marks the long value, which is compared with its first 119 characters. The
    // content is a std::string so that it can hold a zero byte; the last case gives its length, 9,
    // because a plain literal would end at that zero.
    struct Case {
        std::string content;
        const char* section;
        const char* key;
        const char* expected;
        bool tooLarge = false;  // read as empty, and never replaced
    } cases[] = {
        {longLine + "\n[A]\nk=" + longLine + "\n", "A", "k", nullptr},
        {manySections, "S9999", "k", "9999"},
        {big.substr(0, kernel::kMaxProfileBytes - 100) + "\n[A]\nk=e\n", "A", "k", "e"},
        {big + "[A]\nk=end\n", "A", "k", "", true},
        {binary + "\n[A]\nk=v\n", "A", "k", "v"},
        {std::string("[A]\nk=a\0b\n", 9), "A", "k", "a"},
    };
    for (const Case& c : cases) {
        folder.write(kIni, c.content);
        char buffer[120];
        GetPrivateProfileString(c.section, c.key, "", buffer, sizeof buffer, kIni);
        if (c.expected) {
            EXPECT_STREQ(buffer, c.expected);
        } else {
            EXPECT_EQ(std::string(buffer), longLine.substr(0, 119));
        }
        EXPECT_EQ(WritePrivateProfileString("New", "k", "1", kIni), c.tooLarge ? FALSE : TRUE);
        EXPECT_EQ(GetPrivateProfileInt("New", "k", 0, kIni), c.tooLarge ? 0 : 1);
        if (c.tooLarge) {
            // A file that is too large reads as empty, so an edit built on that reading would wipe
            // out all it holds. The write is refused instead and the reason is kept for
            // ProfileWriteProblem.
            EXPECT_EQ(folder.read(kIni), c.content);
            EXPECT_NE(kernel::ProfileWriteProblem().find("is larger than 1 MB"), std::string::npos);
        }
    }
}

}  // namespace
