// HiDPI: on a 3840x2160 screen at scale 2 the program works in its own
// pixels on a 1920x1080 screen, and every one of them is a 2x2 square: the
// held right button's popup is, pixel for pixel, the scale-1 snapshot of the
// same entry doubled, at the area's place, and clicks land where things are
// drawn. The scale comes from --scale, else SUNARO_SCALE, else the
// desktop's Xft.dpi.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "desktop/desktop_program.h"
#include "platform/gdi/gdi.h"

namespace desktoptest {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

struct ScaleChoice {
    const char* name;
    std::vector<std::string> args;
    const char* setting;  // SUNARO_SCALE
    const char* dpi;      // the desktop's Xft.dpi
    int scale;
    const char* xsettings = nullptr;  // what an XSETTINGS manager publishes
    const char* gdkScale = nullptr;   // GDK_SCALE
};

void PrintTo(const ScaleChoice& c, std::ostream* out) {
    *out << c.name;
}

// Whether a client owns the first screen's XSETTINGS selection.
bool SettingsManagerRuns() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(c)) {
        const char name[] = "_XSETTINGS_S0";
        if (auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr)) {
            if (auto* owner =
                    xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr)) {
                owned = atom->atom != XCB_ATOM_NONE && owner->owner != XCB_NONE;
                std::free(owner);
            }
            std::free(atom);
        }
    }
    xcb_disconnect(c);
    return owned;
}

// The icon's cell as it shows on a black root: the snapshot's cell (drawn on
// the desktop colour) with the desktop colour gone outside the label's band;
// the band as an icon not active has it (the snapshot's icon is active).
gdi::Surface IconOnBlack(gdi::Surface cell) {
    HDC dc = CreateCompatibleDC(HDC{});
    const int labelWidth = LOWORD(GetTextExtent(dc, "Sunaro", 6));
    DeleteDC(dc);
    const int left = (cell.width() - labelWidth) / 2 - 2, right = left + labelWidth + 4, top = 32 + 2;
    const gdi::Pixel desktop = gdi::ToPixel(RGB(0, 128, 128)), highlight = gdi::ToPixel(RGB(0, 0, 128));
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const bool band = y >= top && x >= left && x < right;
            if (band && cell.at(x, y) == highlight) cell.set(x, y, desktop);
            if (!band && cell.at(x, y) == desktop) cell.set(x, y, 0);
        }
    }
    return cell;
}

class DesktopScaleTest : public DesktopProgram, public ::testing::WithParamInterface<ScaleChoice> {
protected:
    std::unique_ptr<ProgramProcess> xsettings_;
    void SetUp() override {
        Prepare(SessionOptions{Desktop::Bare, kWidth, kHeight}, "[PopupSetup]\nTime=0\nArea=9\n");
        if (HasFatalFailure() || IsSkipped()) return;
        if (GetParam().setting) setenv("SUNARO_SCALE", GetParam().setting, 1);
        if (GetParam().gdkScale) setenv("GDK_SCALE", GetParam().gdkScale, 1);
        if (GetParam().xsettings) {
            auto path = RunCommand("command -v xsettingsd");
            ASSERT_TRUE(path && !path->empty()) << "xsettingsd is not installed";
            path->erase(path->find_last_not_of('\n') + 1);
            const std::string config = work_ + "/xsettingsd.conf";
            std::ofstream(config) << GetParam().xsettings << "\n";
            xsettings_ = std::make_unique<ProgramProcess>(*path, std::vector<std::string>{"-c", config},
                                                          work_, work_ + "/xsettingsd.log");
            ASSERT_TRUE(Eventually([] { return SettingsManagerRuns(); })) << "xsettingsd did not start";
        }
        if (GetParam().dpi) {
            ASSERT_TRUE(RunCommand(
                std::string("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t") +
                GetParam().dpi + "\n'"));
        }
    }
    void TearDown() override {
        xsettings_.reset();
        unsetenv("SUNARO_SCALE");
        unsetenv("GDK_SCALE");
        DesktopProgram::TearDown();
    }
};

TEST_P(DesktopScaleTest, PopupIsTheSnapshotDoubledAtItsPlaceAndClicksLandWhereDrawn) {
    const int s = GetParam().scale;
    const gdi::Surface snapshot = Snapshot(kWidth / s, kHeight / s);
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop(GetParam().args));
    // The icon cell is 75x52 of the program's pixels.
    EXPECT_EQ(icon_.width, 75 * s);
    EXPECT_EQ(icon_.height, 52 * s);

    // The icon stands on the root's black: only its picture and its label's
    // band show, pixel for pixel the snapshot's, each doubled.
    const Geometry cell{icon_.x / s, icon_.y / s, 75, 52};
    ScreenShows(Magnified(IconOnBlack(Cut(snapshot, cell)), s), icon_, "scaled_icon");

    // A press on the label band's last row is a press on the icon.
    xdotool("mousemove " + std::to_string(icon_.x + icon_.width / 2 + 1) + " " +
            std::to_string(icon_.y + icon_.height - 1) + " mousedown 3");
    ASSERT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) != 0; })) << log();
    auto popup = GeometryOf(WindowNamed(kPopupTitle));
    ASSERT_TRUE(popup);
    // Area 9: the bottom right corner, of the program's screen.
    const Geometry inProgram{kWidth / s - PopupWidth(), kHeight / s - kPopupHeight, PopupWidth(),
                             kPopupHeight};
    EXPECT_EQ(popup->x, inProgram.x * s);
    EXPECT_EQ(popup->y, inProgram.y * s);
    EXPECT_EQ(popup->width, PopupWidth() * s);
    EXPECT_EQ(popup->height, kPopupHeight * s);
    ScreenShows(Magnified(Cut(snapshot, inProgram), s), *popup, "scaled_popup");
    xdotool("mouseup 3");
    EXPECT_TRUE(Eventually([] { return WindowNamed(kPopupTitle) == 0; })) << log();

    // The menu opens standing on the icon, and its Close is where it is drawn.
    const unsigned long menu = OpenSystemMenu();
    ASSERT_NE(menu, 0u);
    auto where = GeometryOf(menu);
    ASSERT_TRUE(where);
    EXPECT_EQ(where->y + where->height, icon_.y);
    xdotool("key c Return");  // "&Close" shares its C with "&Config...": Return chooses
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << log();
    EXPECT_EQ(*code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopScaleTest,
    ::testing::Values(ScaleChoice{"ScaleOption", {"--scale", "2"}, nullptr, nullptr, 2},
                      ScaleChoice{"ScaleSetting", {}, "2", "96", 2},
                      ScaleChoice{"DesktopDpi", {}, nullptr, "192", 2},
                      ScaleChoice{"OptionOverDpi", {"--scale", "1"}, nullptr, "192", 1},
                      ScaleChoice{"XSettings", {}, nullptr, nullptr, 2, "Gdk/WindowScalingFactor 2"},
                      ScaleChoice{"GdkScale", {}, nullptr, nullptr, 2, nullptr, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktoptest
