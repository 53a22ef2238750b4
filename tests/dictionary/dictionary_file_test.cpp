// Reading lines of "sunaro.snr": the learned line count, the 511-byte
// pieces, line ends as stored, and a missing or unreadable file. Each test
// writes its dictionary into a scratch folder of its own and runs there,
// since the file is opened by its bare name in the current directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/dictionary_file.h"

namespace fs = std::filesystem;

namespace {

// "line N\n" for N = 1 to `lines`; the last line's LF only when `lastEnded`.
std::string NumberedLines(int lines, bool lastEnded = true) {
    std::string text;
    for (int n = 1; n <= lines; n++) {
        text += "line " + std::to_string(n);
        if (n < lines || lastEnded) text += "\n";
    }
    return text;
}

class DictionaryFileTest : public testing::Test {
protected:
    void SetUp() override {
        const char* windir = std::getenv("SUNARO_WINDIR");
        fs::path base = windir != nullptr ? fs::path(windir) : fs::temp_directory_path();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = base / ("dictionary-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
        lineCount = kAssumedLineCount;
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::permissions(folder_ / "sunaro.snr", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
        lineCount = kAssumedLineCount;
    }
    static void Write(const std::string& text) { std::ofstream("sunaro.snr", std::ios::binary) << text; }
    // Reads line `count` into a buffer first filled with junk.
    static int Read(int count) {
        std::memset(lineBuffer, 'x', sizeof lineBuffer);
        return ReadDictionaryLine(lineBuffer, count);
    }

private:
    fs::path folder_;
    fs::path previous_;
};

struct ReadCase {
    const char* name;
    int lines;
    bool lastEnded;
    int count;
    const char* expected;  // the buffer afterwards
    int learnedCount;      // lineCount afterwards
};

// The count is learned only when a read finds the end already reached: two
// passes beyond a last LF, one beyond a last line without one.
const ReadCase kReadCases[] = {
    {"first line", 10, true, 1, "line 1\n", 1000},
    {"last line", 10, true, 10, "line 10\n", 1000},
    {"one past the end keeps the count", 10, true, 11, "line 10\n", 1000},
    {"two past the end learns it", 10, true, 12, "line 10\n", 10},
    {"far past the end", 10, true, 500, "line 10\n", 10},
    {"unended last line", 10, false, 10, "line 10", 1000},
    {"past an unended last line", 10, false, 11, "line 10", 9},
    {"999 lines, selection 1000", 999, true, 1000, "line 999\n", 1000},
    {"1001 lines, selection 1000", 1001, true, 1000, "line 1000\n", 1000},
    {"count 0 gives the empty text", 10, true, 0, "", 1000},
    {"negative count gives the empty text", 10, true, -3, "", 1000},
    {"empty file", 0, true, 2, "", 0},
    {"one unended line", 1, false, 2, "line 1", 0},
};

TEST_F(DictionaryFileTest, ReadsTheSelectedLineAndLearnsTheCount) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        lineCount = kAssumedLineCount;
        Write(NumberedLines(c.lines, c.lastEnded));
        EXPECT_EQ(Read(c.count), 1);
        EXPECT_STREQ(lineBuffer, c.expected);
        EXPECT_EQ(lineCount, c.learnedCount);
    }
}

TEST_F(DictionaryFileTest, LearnedCountIsNeverRaised) {
    Write(NumberedLines(10));
    Read(500);
    ASSERT_EQ(lineCount, 10);
    Write(NumberedLines(50));
    Read(10);
    Read(40);
    EXPECT_EQ(lineCount, 10);
    EXPECT_STREQ(lineBuffer, "line 40\n");
}

TEST_F(DictionaryFileTest, KeepsLineEndsAsStored) {
    Write("one\r\ntwo\nthree\r\n");
    const char* expected[] = {"one\r\n", "two\n", "three\r\n"};
    for (int n = 1; n <= 3; n++) {
        EXPECT_EQ(Read(n), 1);
        EXPECT_STREQ(lineBuffer, expected[n - 1]);
    }
}

TEST_F(DictionaryFileTest, ReadsLongLinesIn511BytePieces) {
    std::string longLine(600, 'a');
    longLine[0] = 'b';
    longLine[511] = 'c';
    Write(longLine + "\nnext\n");
    Read(1);
    EXPECT_EQ(std::string(lineBuffer), longLine.substr(0, 511));
    Read(2);
    EXPECT_EQ(std::string(lineBuffer), longLine.substr(511) + "\n");
    EXPECT_EQ(std::strlen(lineBuffer), 90u);
    Read(3);
    EXPECT_STREQ(lineBuffer, "next\n");
}

TEST_F(DictionaryFileTest, MegabyteLineWithoutLineEnd) {
    std::string huge(1 << 20, '\xA4');
    for (std::size_t i = 0; i < huge.size(); i += 3) huge[i] = 'z';
    Write(huge);
    EXPECT_EQ(Read(1000), 1);
    EXPECT_EQ(std::string(lineBuffer), huge.substr(999 * 511, 511));
    EXPECT_EQ(lineCount, 1000);
}

TEST_F(DictionaryFileTest, ReadOnlyDictionaryStillReads) {
    Write(NumberedLines(3));
    ::chmod("sunaro.snr", 0444);
    EXPECT_EQ(Read(2), 1);
    EXPECT_STREQ(lineBuffer, "line 2\n");
}

TEST_F(DictionaryFileTest, MissingOrUnreadableFileGivesNothing) {
    lineCount = 42;
    EXPECT_EQ(Read(5), 0);
    EXPECT_STREQ(lineBuffer, "");

    // A folder of that name opens but fails to read: no line, and the
    // failure says nothing about the number of lines.
    fs::create_directory("sunaro.snr");
    EXPECT_EQ(Read(5), 0);
    EXPECT_STREQ(lineBuffer, "");
    EXPECT_EQ(lineCount, 42);
}

// An empty dictionary learns a count of 0; from then on the pick gives no
// line and the read gives the empty text.
TEST_F(DictionaryFileTest, EmptyDictionaryEndsInNoLine) {
    Write("");
    Read(1000);
    ASSERT_EQ(lineCount, 0);
    for (int i = 0; i < 20; i++) {
        int line = PickRandomLine();
        EXPECT_EQ(line, 0);
        EXPECT_EQ(Read(line), 1);
        EXPECT_STREQ(lineBuffer, "");
    }
}

}  // namespace
