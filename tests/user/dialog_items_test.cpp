// The dialog-item calls on any window's children: GetDlgItemInt takes a
// number that fits a 16-bit int, signed or not, with blanks around it, and
// says whether it did.
#include "user/user_core_fixture.h"

#include <unistd.h>

#include "platform/user/dialog.h"
#include "platform/user/dialog/control_text.h"
#include "platform/user/look/control_paint.h"

namespace {

using DialogItemsTest = UserCoreTest;

TEST_F(DialogItemsTest, GetDlgItemIntTakesOnlyWhatFitsSixteenBits) {
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;  // 0 when not translated
    };
    const Case cases[] = {
        {"32767", TRUE, TRUE, 32767}, {"32768", TRUE, FALSE, 0},     {"-32768", TRUE, TRUE, 0x8000},
        {"-32769", TRUE, FALSE, 0},   {"65535", FALSE, TRUE, 65535}, {"65536", FALSE, FALSE, 0},
        {"-1", FALSE, FALSE, 0},      {"0", FALSE, TRUE, 0},         {" 12 ", TRUE, TRUE, 12},
        {"12x", TRUE, FALSE, 0},      {"", TRUE, FALSE, 0},          {"+7", FALSE, TRUE, 7},
    };
    HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
    Make(WS_CHILD, 0, 0, 10, 10, parent, "", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(parent, 5, c.text);
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(parent, 5, &translated, c.isSigned), c.value);
        EXPECT_EQ(translated, c.translated);
    }
}

}  // namespace

namespace {

// A long folder in a path static shows its end after "...", from a
// separator on, never a name cut in two (unless its last name alone is too
// wide); the static's text, which the program reads back, stays whole.
TEST_F(DialogItemsTest, APathStaticShowsTheEndOfALongFolder) {
    HDC dc = CreateCompatibleDC(HDC{});
    const auto width = [&](const char* s) { return user::paint::TextWidth(dc, s); };
    const char* path = "/home/learner/sunaro/build/data";
    struct Case {
        int width;
        std::string shown;
    };
    const Case cases[] = {
        {width(path), path},
        {width(path) - 1, ".../learner/sunaro/build/data"},
        {width(".../build/data"), ".../build/data"},
        {width(".../build/data") - 1, ".../data"},
        {width(".../data"), ".../data"},
        {width("...ata"), "...ata"},
    };
    for (const Case& c : cases) EXPECT_EQ(user::detail::PathThatFits(dc, path, c.width), c.shown) << c.width;
    DeleteDC(dc);

    HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
    HWND label = Make(WS_CHILD, 0, 0, 10, 10, parent, "", 17);
    char here[] = "*.*";
    ASSERT_TRUE(DlgDirList(parent, here, 0, 17, 0x4010));
    EXPECT_NE(GetWindowLong(label, GWL_STYLE) & SS_PATHELLIPSIS, 0);
    char text[256];
    GetDlgItemText(parent, 17, text, sizeof text);
    char cwd[256];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    EXPECT_STREQ(text, cwd);
}

}  // namespace
