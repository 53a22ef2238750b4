// The colour dialog run on its own over a draft: the current colour button,
// swatch clicks inside and beside the grid, the repainted button, and how it
// looks with the default colours.
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/color_dialog.h"
#include "dialogs/dialog_driver.h"
#include "platform/user/dialog.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace dialogs_test {
namespace {

class ColorDialogTest : public DialogDriver {
protected:
    void SetUp() override {
        DialogDriver::SetUp();
        SettingsDraft = Settings;
    }
    RECT Area() {
        RECT area;
        GetControlInnerRect(Front(), kSwatchArea, &area);
        return area;
    }
    void ClickSwatch(int column, int row) {
        RECT a = Area();
        const SIZE cell = SwatchCellSize(&a);
        ClickAt(Front(), a.left + column * cell.cx + cell.cx / 2, a.top + row * cell.cy + cell.cy / 2);
    }
    // The colour shown inside the button, between its frame and the centre.
    gdi::Pixel ButtonColour(int id) {
        HWND b = GetDlgItem(Front(), id);
        RECT r;
        GetClientRect(b, &r);
        return PixelAt(b, 4, r.bottom / 2);
    }
    int RunColor() { return Run("ColorDlg", COLORPROC); }
};

TEST_F(ColorDialogTest, SwatchSetsTheCurrentButtonsColourAndTheButtonRepaints) {
    const SettingsRecord before = SettingsDraft;
    Then([&] {
        EXPECT_EQ(currentColorButton, -1);
        ClickSwatch(3, 1);  // no button is current yet
    });
    Then([&] {
        EXPECT_EQ(0, std::memcmp(&SettingsDraft, &before, sizeof before));
        ClickControl(kEntryColorButton);
    });
    Then([&] {
        EXPECT_EQ(currentColorButton, kEntryColorButton);
        ClickSwatch(3, 1);
    });
    Then([&] {
        EXPECT_EQ(SettingsDraft.DictEntry, 7);
        EXPECT_EQ(ButtonColour(kEntryColorButton), gdi::ToPixel(ColorPalette[7]));
        ClickControl(kCancelButton);
    });
    RunColor();
    EXPECT_EQ(Settings.DictEntry, 11);  // Cancel: not live, but kept in the draft
    EXPECT_EQ(SettingsDraft.DictEntry, 7);

    // The button is still current at the next opening.
    Then([&] {
        EXPECT_EQ(currentColorButton, kEntryColorButton);
        ClickSwatch(7, 0);
    });
    Then([&] {
        EXPECT_EQ(SettingsDraft.DictEntry, 14);
        ClickControl(kOkButton);
    });
    RunColor();
    EXPECT_EQ(Settings.DictEntry, 14);
}

TEST_F(ColorDialogTest, ClicksBesideTheGridChangeNothing) {
    currentColorButton = kGlossColorButton;
    Then([&] {
        RECT a = Area();
        const SIZE cell = SwatchCellSize(&a);
        const int gridRight = a.left + kSwatchColumns * cell.cx;
        const int gridBottom = a.top + kSwatchRows * cell.cy;
        // The grid lies inside the frame, with room beside it and below it.
        EXPECT_LT(gridRight, a.right);
        EXPECT_LT(gridBottom, a.bottom);
        // Inside the frame but past the grid, on the frame's edge, and outside.
        struct Spot {
            int x, y;
        };
        for (Spot s : {Spot{gridRight, a.top + 5}, Spot{a.left + 5, gridBottom}, Spot{a.right, a.bottom},
                       Spot{a.left - 1, a.top + 5}, Spot{a.left + 5, a.top - 1}}) {
            ClickAt(Front(), s.x, s.y);
        }
    });
    Then([&] {
        EXPECT_EQ(SettingsDraft.DictTran, 8);
        // The bottom-right pixel of the grid is still the last cell.
        RECT a = Area();
        const SIZE cell = SwatchCellSize(&a);
        ClickAt(Front(), a.left + kSwatchColumns * cell.cx - 1, a.top + kSwatchRows * cell.cy - 1);
    });
    Then([&] {
        EXPECT_EQ(SettingsDraft.DictTran, 15);
        ClickControl(kCancelButton);
    });
    RunColor();
}

TEST_F(ColorDialogTest, DefaultColoursOfTheFiveButtons) {
    Then([&] {
        struct Case {
            int id;
            int index;
        };
        for (Case c : {Case{kEntryColorButton, 11}, Case{kReadingColorButton, 4}, Case{kGlossColorButton, 8},
                       Case{kBackgroundColorButton, 2}, Case{kNonJoyoColorButton, 0}})
            EXPECT_EQ(ButtonColour(c.id), gdi::ToPixel(ColorPalette[c.index])) << c.id;
        ExpectGolden(Shot(Front()), "dialogs_color");
        ClickControl(kCancelButton);
    });
    RunColor();
}

}  // namespace
}  // namespace dialogs_test
