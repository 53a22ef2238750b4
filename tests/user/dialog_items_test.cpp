// The dialog-item calls on any window's children: GetDlgItemInt takes a
// number that fits a 16-bit int, signed or not, with blanks around it, and
// says whether it did.
#include "user/user_core_fixture.h"

#include "platform/user/dialog.h"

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
