// The X11 display's clipboard, read by other programs as a user's paste
// would: xclip and xsel get the text offered from the clipboard and the
// primary selection in the forms they ask for, however big, until another
// program copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/program_process.h"
#include "desktop/x_session.h"
#include "platform/display/x11/x11_display.h"

namespace desktoptest {
namespace {

// Runs the display under test and the programs that paste from it side by side: the fixture starts
// an X server, connects the display to it and keeps a scratch folder for output. An X selection is
// answered by its owner, so text offered here reaches a reader only while the display's wait runs.
// Paste therefore alternates between waiting on the display and checking the reader's process. The
// server has to be up before the display connects, and the display is let go before the server.
class X11ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveProgram("Xvfb") || !HaveProgram("xclip") || !HaveProgram("xsel"))
            GTEST_SKIP() << "Xvfb, xclip or xsel is not installed";
        std::string why;
        session_ = XSession::Start(SessionOptions{}, &why);
        ASSERT_TRUE(session_) << why;
        screen_ = display::CreateX11Display(&why);
        ASSERT_TRUE(screen_) << why;
        folder_ = std::filesystem::temp_directory_path() / ("sunaro-clip-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        screen_.reset();
        session_.reset();
        // The error code form of remove_all reports a failure through its argument instead of
        // throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // What a shell command that reads the clipboard prints, while the display
    // answers it; nothing when the command fails.
    std::optional<std::string> Paste(const std::string& command) {
        const std::string out = (folder_ / "pasted").string();
        // ProgramProcess appends to its log, so an earlier paste left in the file would come out
        // in front of this one.
        std::filesystem::remove(out);
        // Standard error goes to the same file as standard output, so the shell drops it to keep a
        // reader's messages out of the pasted text.
        ProgramProcess reader("/bin/sh", {"-c", command + " 2>/dev/null"}, folder_.string(), out);
        const bool ended = Eventually(
            [&] {
                screen_->wait(10);
                return !reader.running();
            },
            20000);
        if (!ended) return std::nullopt;
        // The process has already ended here, so a zero timeout is enough to get its exit code.
        const auto code = reader.WaitExit(0);
        if (!code || *code != 0) return std::nullopt;
        return FileText(out);
    }

    std::unique_ptr<XSession> session_;
    std::unique_ptr<display::Display> screen_;
    std::filesystem::path folder_;
};

TEST_F(X11ClipboardTest, ReadersGetTheTextInTheFormsTheyAskFor) {
    const std::string word = "食べる [たべる]  taberu\n1. to eat\n2. to live on";
    screen_->offerClipboardText(word);
    EXPECT_TRUE(screen_->clipboardOffered());
    EXPECT_EQ(Paste("xclip -o -selection clipboard"), word);
    EXPECT_EQ(Paste("xsel --output --clipboard"), word);
    EXPECT_EQ(Paste("xclip -o -selection primary"), word);
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t UTF8_STRING"), word);
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t TEXT"), word);
    const auto targets = Paste("xclip -o -selection clipboard -t TARGETS");
    ASSERT_TRUE(targets);
    for (const char* t : {"TARGETS", "TIMESTAMP", "UTF8_STRING", "TEXT"})
        EXPECT_NE(targets->find(t), std::string::npos) << t << " in " << *targets;
    // The newline in front keeps the tail of UTF8_STRING from counting as a match.
    EXPECT_EQ(targets->find("\nSTRING"), std::string::npos) << "no ISO 8859-1 form: " << *targets;
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t STRING"), std::nullopt);
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t MULTIPLE"), std::nullopt);

    // Text with a form in ISO 8859-1 is offered in it too.
    screen_->offerClipboardText("café\n");
    // In UTF-8 the é is two bytes, C3 A9; in ISO 8859-1 it is the single byte E9.
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t STRING"), "caf\xE9\n");
    EXPECT_EQ(Paste("xclip -o -selection clipboard -t TEXT"), "caf\xE9\n");
    EXPECT_EQ(Paste("xsel --output --clipboard"), "café\n");
}

TEST_F(X11ClipboardTest, AnAnswerOfAnySizeArrivesWhole) {
    std::string big;
    // Three million bytes are far beyond the 262,140 that a core X request can hold. The running
    // number makes each line different, so a piece lost, repeated or out of order changes the
    // text.
    for (int i = 0; big.size() < 3 * 1000 * 1000; ++i) big += std::to_string(i) + " 言葉 kotoba\n";
    screen_->offerClipboardText(big);
    const auto pasted = Paste("xclip -o -selection clipboard");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->size(), big.size());
    EXPECT_TRUE(*pasted == big) << "the pieces came apart";
    EXPECT_EQ(Paste("xsel --output --clipboard"), big);
}

TEST_F(X11ClipboardTest, AnotherProgramsCopyTakesTheClipboardOver) {
    screen_->offerClipboardText("mine");
    // With -quiet xclip stays in the foreground, and -loops 1 lets it serve one paste before it
    // exits.
    ProgramProcess other("/bin/sh", {"-c", "printf theirs | xclip -i -selection clipboard -quiet -loops 1"},
                         folder_.string(), (folder_ / "other").string());
    EXPECT_TRUE(Eventually(
        [&] {
            screen_->wait(10);
            return !screen_->clipboardOffered();
        },
        10000));
    EXPECT_EQ(Paste("xclip -o -selection clipboard"), "theirs");
    EXPECT_EQ(Paste("xclip -o -selection primary"), "mine") << "the primary selection stays";

    screen_->offerClipboardText("");
    EXPECT_FALSE(screen_->clipboardOffered());
    EXPECT_EQ(Paste("xclip -o -selection primary"), std::nullopt);
}

}  // namespace
}  // namespace desktoptest
