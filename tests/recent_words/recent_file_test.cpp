// The file of the words shown last between runs: a list written is the list
// read at the next start, twenty words and all; and whatever else stands in
// its place (a huge file, bytes of no text, a FIFO, a link, a folder) is
// named once on stderr, leaves the list empty, and is never written over.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/kernel/clock.h"
#include "recent_words/recent_entries.h"
#include "recent_words/recent_words.h"

namespace {

namespace fs = std::filesystem;

// Each test runs against a state folder of its own, reached through XDG_STATE_HOME. Several runs
// of the program are played in one process: a test shows words, writes them, and calls Start()
// again as the next run would. The list itself is the global recentWords, so it carries over
// unless a test empties it.
class RecentFileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's in place, so it gets the string's own buffer and base_ is taken
    // only afterwards. The folder under base_ is deliberately not made here: some tests check that
    // it stays absent.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sunaro-recent-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        base_ = pattern;
        // The value is copied into saved_ before setenv, which may make the pointer from getenv
        // invalid.
        const char* old = getenv("XDG_STATE_HOME");
        saved_ = old ? old : "";
        setenv("XDG_STATE_HOME", base_.c_str(), 1);
        folder_ = base_ + "/sunaro";
        file_ = folder_ + "/recent";
        recentWordsKept = 1;
        recentWords.count = 0;
    }
    void TearDown() override {
        // A variable that was unset and one that was empty are both saved as an empty string, and
        // both end up unset.
        saved_.empty() ? unsetenv("XDG_STATE_HOME") : setenv("XDG_STATE_HOME", saved_.c_str(), 1);
        recentWordsKept = 1;
        std::error_code ignored;
        // The owner's rights are put back before the removal, since a test may have changed the
        // folder's mode. The error code keeps a folder that was never made from throwing.
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        fs::remove_all(base_, ignored);
    }

    // What a start reads, with what it said on stderr.
    std::string Start() {
        ::testing::internal::CaptureStderr();
        ReadRecentWords();
        return ::testing::internal::GetCapturedStderr();
    }
    // Shows the words from `from` up to but not including `to`. A failed ASSERT_EQ leaves only
    // this helper, so the calling test goes on.
    static void ShowWords(int from, int to) {
        for (int n = from; n < to; ++n) ASSERT_EQ(RememberNumbered(n), 1);
    }
    // A path that cannot be opened gives an empty string, and a link is followed to its target.
    // Callers must not pass a FIFO, because opening one for reading waits for a writer.
    static std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::string base_, saved_, folder_, file_;
};

TEST_F(RecentFileTest, TheListOfOneRunIsTheNextRunsTwentyAndAll) {
    EXPECT_EQ(Start(), "") << "no file yet is no news";
    EXPECT_EQ(recentWords.count, 0);
    (void)WriteRecentWords();
    EXPECT_FALSE(fs::exists(file_)) << "nothing to keep yet";
    // Words 0 to 22 are shown, three more than the list holds. Word 22 is the newest, at index 0;
    // index 19 holds 22 - 19 = 3, and words 0 to 2 have dropped out.
    ShowWords(0, 23);
    ASSERT_EQ(WriteRecentWords(), 1);
    // Equality with owner_all means that group and others have no rights at all on the folder the
    // write made.
    EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);

    // Emptied in memory, so that whatever is counted next must have come from the file.
    recentWords.count = 0;
    EXPECT_EQ(Start(), "");
    ASSERT_EQ(recentWords.count, kRecentWordCount);
    EXPECT_STREQ(recentWords.entries[0].headword, NumberedEntry(22).headword);
    EXPECT_STREQ(recentWords.entries[19].headword, NumberedEntry(3).headword);

    // The next run goes on from there.
    ShowWords(30, 31);
    ASSERT_EQ(WriteRecentWords(), 1);
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(recentWords.count, kRecentWordCount);
    EXPECT_STREQ(recentWords.entries[0].headword, NumberedEntry(30).headword);
    EXPECT_STREQ(recentWords.entries[1].headword, NumberedEntry(22).headword);
}

// The tick writes a run of words once, after the last of them.
TEST_F(RecentFileTest, TheTickWritesTheListOnceItHasRested) {
    // With T for kRecentSettleTime, the words come at 5000 and 5000 + T - 1. The first check is at
    // 5000 + 2T - 2: longer than T after the first word for any T above 2, but only T - 1 after
    // the second. One step more completes the rest, so the wait is counted from the last word.
    kernel::ManualClock clock{5000};
    kernel::ScopedClock useClock{clock};
    EXPECT_EQ(Start(), "");
    ShowWords(0, 1);
    clock.advance(kRecentSettleTime - 1);
    ShowWords(1, 2);
    clock.advance(kRecentSettleTime - 1);
    EXPECT_EQ(WriteSettledRecentWords(), 0);
    EXPECT_FALSE(fs::exists(file_)) << "written while the words still came";
    clock.advance(1);
    EXPECT_EQ(WriteSettledRecentWords(), 1);
    recentWords.count = 0;
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(recentWords.count, 2);
}

TEST_F(RecentFileTest, AHostileFileChangesNothing) {
    const std::string victim = base_ + "/victim.txt";
    auto write = [](const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    std::string binary;
    // 167 is odd, so the low byte takes all 256 values, NUL among them, before it repeats: 13,
    // 180, 91 and so on, sixteen rounds in 4096 bytes.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 167 + 13) & 0xFF);
    // The header and each line are well formed, so only the size can be the reason for refusing
    // this file.
    std::string huge = std::string(kRecentFileHeader) + "\n";
    while (huge.size() <= static_cast<std::size_t>(kRecentFileLimit)) huge += Euc("猫 [ねこ] /(n) cat/\n");
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
        const char* said;  // the heart of the one line on stderr
    } cases[] = {
        {"huge", [&](const std::string& p) { write(p, huge); }, "is larger than any list"},
        {"binary", [&](const std::string& p) { write(p, binary); }, "is not a list of words Sunaro wrote"},
        {"another program's text", [&](const std::string& p) { write(p, "[Recent]\nFile1=/tmp/x\n"); },
         "is not a list of words Sunaro wrote"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "is not a plain file"},
        {"a link to the user's file",
         [&](const std::string& p) {
             write(victim, "the user's own notes\n");
             fs::create_symlink(victim, p);
         },
         "is not a plain file"},
        {"a link to nowhere", [&](const std::string& p) { fs::create_symlink(base_ + "/none", p); },
         "is not a plain file"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is not a plain file"},
    };
    // Every case uses the same path, so the loop clears it, plants one thing, and then plays a
    // start, a shown word and a write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        // remove_all takes away a link itself and not what it points to, so the victim is removed
        // separately.
        fs::remove_all(file_, ignored);
        fs::remove(victim, ignored);
        fs::create_directories(folder_);
        c.plant(file_);
        // symlink_status looks at the link rather than its target; the later comparisons need the
        // type of what was planted.
        const fs::file_status before = fs::symlink_status(file_);
        // Only a regular file is read: opening the FIFO here would block the test.
        const std::string bytes = fs::is_regular_file(before) ? Text(file_) : "";
        const std::string victimBytes = Text(victim);

        // A leftover count shows that a refused file empties the list rather than leaving it as it
        // was.
        recentWords.count = 3;
        const std::string said = Start();
        EXPECT_EQ(recentWords.count, 0);
        EXPECT_NE(said.find(file_ + " " + c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

        // A word shown afterwards is not written there, and nothing more is said.
        ShowWords(0, 1);
        ::testing::internal::CaptureStderr();
        // The refusal at the start holds for the rest of the run: the write gives up without a
        // second message.
        EXPECT_EQ(WriteRecentWords(), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(fs::symlink_status(file_).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_TRUE(Text(file_) == bytes);
        }
        // In the cases without a victim both sides are empty. With the link, this shows that
        // nothing was written through it.
        EXPECT_EQ(Text(victim), victimBytes);
        if (fs::is_symlink(before)) {
            EXPECT_TRUE(fs::is_symlink(file_));
        }
    }
}

TEST_F(RecentFileTest, AFolderOthersCanWriteKeepsNothing) {
    fs::create_directories(folder_);
    // The content is a valid list of one word, so an empty result can only come from the folder's
    // mode.
    std::ofstream(file_) << kRecentFileHeader << "\n" << Euc("猫 [ねこ] /(n) cat/\n");
    fs::permissions(folder_, fs::perms::all);
    // The start passes over the file silently; the message about the folder comes with the write.
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(recentWords.count, 0) << "read from a folder another user could have planted it in";
    ShowWords(0, 2);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WriteRecentWords(), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the state folder " + folder_ + " can be written by other users"), std::string::npos)
        << said;
    EXPECT_EQ(Text(file_), std::string(kRecentFileHeader) + "\n" + Euc("猫 [ねこ] /(n) cat/\n"));
}

// A start that shows no word makes no folder: the list is written, and the
// folder made, only when there is a word to keep.
TEST_F(RecentFileTest, AStartOnlyReadsMakesNoFolder) {
    EXPECT_EQ(Start(), "");
    EXPECT_FALSE(fs::exists(folder_));
    ShowWords(0, 1);
    ASSERT_EQ(WriteRecentWords(), 1);
    EXPECT_TRUE(fs::is_regular_file(file_));
}

TEST_F(RecentFileTest, ALinkPlantedDuringTheRunIsNotWrittenThrough) {
    fs::create_directories(folder_);
    // No file stands there yet, so the start has nothing to refuse. The link appears afterwards,
    // and the write has to look at the path again itself.
    EXPECT_EQ(Start(), "");
    const std::string victim = base_ + "/victim.txt";
    std::ofstream(victim) << "keep me\n";
    fs::create_symlink(victim, file_);
    ShowWords(0, 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WriteRecentWords(), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("is not a plain file"), std::string::npos);
    EXPECT_EQ(Text(victim), "keep me\n");
}

TEST_F(RecentFileTest, ARunThatKeepsNoWordsTouchesNoFile) {
    // With this flag at 0 neither reading nor writing touches the disk, while RememberEntry still
    // fills the list.
    recentWordsKept = 0;
    EXPECT_EQ(Start(), "");
    ShowWords(0, 3);
    EXPECT_EQ(recentWords.count, 3) << "the list still lives in memory";
    EXPECT_EQ(WriteRecentWords(), 0);
    EXPECT_FALSE(fs::exists(folder_));
}

}  // namespace
