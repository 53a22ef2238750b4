// The clipboard as the program uses it: a CF_TEXT block put on it between
// OpenClipboard and CloseClipboard, offered to the desktop as UTF-8 when it
// closes, and forgotten once another program copies; the calls that break
// its rules are refused with nothing lost.
#include <cstring>
#include <string>

#include "euc_convert/euc_convert.h"
#include "platform/kernel/global_memory.h"
#include "user/user_core_fixture.h"

namespace {

class ClipboardTest : public UserCoreTest {
protected:
    void SetUp() override {
        UserCoreTest::SetUp();
        blocksBefore = kernel::LiveGlobalBlocks();
        window = Make(WS_OVERLAPPEDWINDOW, 10, 10, 100, 100);
    }
    void TearDown() override {
        UserCoreTest::TearDown();
        EXPECT_EQ(kernel::LiveGlobalBlocks(), blocksBefore) << "a block was lost or kept";
    }

    // A block as a program fills it; `size` 0: just the text and its NUL.
    static HGLOBAL Block(const std::string& bytes, DWORD size = 0) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size ? size : bytes.size() + 1);
        auto* p = static_cast<char*>(GlobalLock(block));
        std::memset(p, 0, GlobalSize(block));
        std::memcpy(p, bytes.data(), std::min<std::size_t>(bytes.size(), GlobalSize(block)));
        GlobalUnlock(block);
        return block;
    }
    // Copies as the program does; the clipboard's text as the desktop has it.
    std::string Copy(HGLOBAL block) {
        EXPECT_TRUE(OpenClipboard(window));
        EXPECT_TRUE(EmptyClipboard());
        EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
        EXPECT_TRUE(CloseClipboard());
        return screen.clipboardText();
    }

    std::size_t blocksBefore = 0;
    HWND window;
};

TEST_F(ClipboardTest, TextClosedOnTheClipboardIsOfferedAsUtf8AndReadBack) {
    const std::string euc = euc::Utf8ToEucJp("食べる [たべる]  taberu\r\n1. to eat").value();
    HGLOBAL block = Block(euc);
    EXPECT_EQ(Copy(block), "食べる [たべる]  taberu\n1. to eat");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT + 1));

    ASSERT_TRUE(OpenClipboard(HWND{}));
    EXPECT_EQ(GetClipboardData(CF_TEXT), block);
    EXPECT_FALSE(GetClipboardData(CF_TEXT + 1));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(GetClipboardData(CF_TEXT)) << "read only while it is open";

    // New text frees the old block; emptying offers nothing any more.
    EXPECT_EQ(Copy(Block("second")), "second");
    ASSERT_TRUE(OpenClipboard(window));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(screen.clipboardText(), "");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ClipboardTest, TheDesktopGetsCharactersAsTheProgramCutsItsText) {
    struct {
        std::string bytes;
        DWORD size;
        const char* desktop;
    } cases[] = {
        {"a\r\nb\rc\n", 0, "a\nb\rc\n"},                                      // only CR LF pairs become LF
        {"x\xA4\xA2\xA4", 0, "x\xE3\x81\x82\xEF\xBF\xBD"},                    // a lead byte at the end
        {"\xA9\xA1\x8F\xA1\xA1", 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // no characters
        {"no NUL in the block", 6, "no NUL"},                                 // never past its end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(Copy(Block(c.bytes, c.size)), c.desktop);
    }
}

TEST_F(ClipboardTest, CallsOutOfTurnAreRefusedAndTheBlockStaysTheCallers) {
    HGLOBAL block = Block("kept");
    EXPECT_FALSE(SetClipboardData(CF_TEXT, block)) << "not open";
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(window));
    EXPECT_FALSE(OpenClipboard(window)) << "open already";
    EXPECT_FALSE(SetClipboardData(CF_TEXT + 1, block)) << "a format it does not keep";
    EXPECT_FALSE(SetClipboardData(CF_TEXT, HGLOBAL{}));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GlobalFree(block), HGLOBAL{}) << "still the caller's";
    EXPECT_FALSE(SetClipboardData(CF_TEXT, block)) << "a dead block";

    // A dead window cannot open it, and one that dies with it open leaves it
    // to the next.
    HWND gone = Make(WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    DestroyWindow(gone);
    EXPECT_FALSE(OpenClipboard(gone));
    HWND dying = Make(WS_OVERLAPPEDWINDOW, 0, 0, 50, 50);
    ASSERT_TRUE(OpenClipboard(dying));
    DestroyWindow(dying);
    EXPECT_TRUE(OpenClipboard(window));
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, AnotherProgramsCopyAndAResetTakeTheTextAway) {
    EXPECT_EQ(Copy(Block("mine")), "mine");
    screen.copyFromOutside();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(window));
    EXPECT_FALSE(GetClipboardData(CF_TEXT));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(kernel::LiveGlobalBlocks(), blocksBefore) << "the block went with it";

    EXPECT_EQ(Copy(Block("again")), "again");
    user::ResetWindowLayer();
    EXPECT_EQ(screen.clipboardText(), "");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

}  // namespace
