// The About box: its size and place, the ways it closes, and that it gives
// back what it made (the palette, the picture's memory).
#include <gtest/gtest.h>

#include <functional>

#include "about/about_box.h"
#include "dialogs/dialog_driver.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/dialog.h"

namespace dialogs_test {
namespace {

class AboutBoxTest : public DialogDriver {};

// The expected place is the box centred in the template's 200 by 160 dialog units, mapped to
// pixels and measured from the owner's client corner. If those units came to 300 pixels across,
// the left edge would lie (300 - 271) / 2 = 14 pixels in.
TEST_F(AboutBoxTest, SizedToThePictureAndCentredWhereTheTemplateStood) {
    Then([&] {
        HWND box = Front();
        RECT r;
        GetWindowRect(box, &r);
        EXPECT_EQ(r.right - r.left, 271);
        EXPECT_EQ(r.bottom - r.top, 194);
        RECT t{0, 0, 200, 160};
        MapDialogRect(box, &t);
        POINT origin{0, 0};
        ClientToScreen(owner_, &origin);
        EXPECT_EQ(r.left, origin.x + (t.right - 271) / 2);
        EXPECT_EQ(r.top, origin.y + (t.bottom - 194) / 2);
        ExpectGolden(Shot(box), "dialogs_about");
        ClickControl(IDOK);
    });
    EXPECT_EQ(Run("ABOUT", ABOUT), 1);
}

TEST_F(AboutBoxTest, ClosesOnOkEnterAndAnyClickAndFreesWhatItMade) {
    // Both counts are taken before the first opening and serve as the baseline for every round, so
    // an object left over from one round also fails the later ones.
    const int objects = gdi::LiveObjectCount();
    const std::size_t blocks = kernel::LiveGlobalBlocks();
    const std::function<void()> closers[] = {
        [&] { ClickControl(IDOK); },
        [&] { Key(VK_RETURN, '\r'); },
        [&] { ClickAt(Front(), 10, 10); },
        [&] { ClickAt(Front(), 200, 150, display::Button::Right); },
    };
    int run = 0;
    for (const auto& close : closers) {
        // Run empties the step list, so each round queues its own two. Seeing the palette while
        // the box is open gives the check after closing its meaning.
        Then([&] { EXPECT_TRUE(aboutBox.palette); });
        Then(close);
        EXPECT_EQ(Run("ABOUT", ABOUT), 1) << "closer " << run;
        EXPECT_FALSE(aboutBox.palette);
        EXPECT_EQ(gdi::LiveObjectCount(), objects) << "closer " << run;
        EXPECT_EQ(kernel::LiveGlobalBlocks(), blocks) << "closer " << run;
        EXPECT_EQ(aboutBox.colorCount, 256);
        ++run;
    }
}

}  // namespace
}  // namespace dialogs_test
