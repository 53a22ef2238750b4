// The window extra bytes of a class: LONGs and WORDs at any offset inside
// them, overlapping stores seen by both, and nothing read or written outside.
#include "user/user_core_fixture.h"

namespace {

using WindowExtraTest = UserCoreTest;

TEST_F(WindowExtraTest, LongsAndWordsShareTheBytesAndStayInside) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProcedure;
    wc.cbWndExtra = 6;
    wc.lpszClassName = "Extra";
    RegisterClass(&wc);
    HWND w = CreateWindow("Extra", "x", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(w);

    EXPECT_EQ(GetWindowLong(w, 0), 0) << "extra bytes start as zero";
    EXPECT_EQ(SetWindowLong(w, 0, 0x11223344), 0);
    EXPECT_EQ(SetWindowWord(w, 4, 0x5566), 0);
    EXPECT_EQ(GetWindowWord(w, 0), 0x3344);
    EXPECT_EQ(GetWindowWord(w, 2), 0x1122);
    EXPECT_EQ(GetWindowLong(w, 2), 0x55661122);
    EXPECT_EQ(SetWindowLong(w, 2, 0x0A0B0C0D), 0x55661122) << "the old value comes back";
    EXPECT_EQ(GetWindowWord(w, 0), 0x3344);

    // A LONG that would run past the sixth byte, or a negative offset, is
    // neither read nor stored.
    EXPECT_EQ(GetWindowLong(w, 3), 0);
    EXPECT_EQ(SetWindowLong(w, 4, -1), 0);
    EXPECT_EQ(SetWindowWord(w, 6, 0xFFFF), 0);
    EXPECT_EQ(GetWindowWord(w, -2), 0);
    EXPECT_EQ(GetWindowLong(w, 2), 0x0A0B0C0D);
    DestroyWindow(w);
}

}  // namespace
