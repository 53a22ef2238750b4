// What the desktop tells the window layer beyond input: a panel that takes
// part of the screen (icons are laid out in what is left, and follow it), a
// native window that another program destroyed (its window is closed as
// DestroyWindow closes it, and the rest goes on), and the program's icon,
// handed to the display with the first window whose class has one.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "user/user_core_fixture.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

namespace {

class WindowDisplayTest : public UserCoreTest {
protected:
    HWND MinimizedIcon(const char* title) {
        HWND w = Make(WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND{}, title);
        ShowWindow(w, SW_MINIMIZE);
        user::RunPendingMessages();
        return w;
    }
    RECT Rect(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    // The icon dragged by dx, dy (more than the threshold) and dropped.
    void DragIcon(HWND icon, int dx, int dy) {
        const RECT at = Rect(icon);
        screen.press(at.left + 16, at.top + 16);
        screen.move(at.left + 16 + dx, at.top + 16 + dy);
        screen.release(at.left + 16 + dx, at.top + 16 + dy);
        user::RunPendingMessages();
    }
};

TEST_F(WindowDisplayTest, IconsStandInTheWorkAreaAndFollowIt) {
    // A panel 30 high along the bottom, then gone, then one along the left.
    screen.setWorkArea(display::Rect{0, 0, 640, 450});
    HWND icon = MinimizedIcon("Sunaro");
    HWND second = MinimizedIcon("Second");
    EXPECT_EQ(Rect(icon).top, 450 - 75 + 20);
    EXPECT_EQ(Rect(second).left, Rect(icon).left + 75);

    struct Step {
        std::optional<display::Rect> area;
        int left, top;  // the first icon's
    };
    for (const Step& step :
         {Step{std::nullopt, 21, 480 - 75 + 20}, Step{display::Rect{40, 0, 640, 480}, 61, 425}}) {
        screen.setWorkArea(step.area);
        user::RunPendingMessages();
        EXPECT_EQ(Rect(icon).left, step.left);
        EXPECT_EQ(Rect(icon).top, step.top);
        EXPECT_EQ(Rect(second).left, step.left + 75);
        // The native window moved with it: the icon's cell on the screen.
        const auto cell = screen.boundsOf(screen.windowAt(step.left + 16, step.top + 16));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->top, step.top);
    }
}

// Whatever a panel claims, the icon's cell stays on the screen.
TEST_F(WindowDisplayTest, AWorkAreaTooSmallForTheIconKeepsItOnTheScreen) {
    HWND icon = MinimizedIcon("Sunaro");
    struct Step {
        display::Rect area;
        int left, top;
    };
    for (const Step& step :
         {Step{display::Rect{{0, 0, 1, 1}}, 21, 0}, Step{display::Rect{{630, 470, 640, 480}}, 21 + 565, 425},
          Step{display::Rect{{0, 0, 640, 40}}, 21, 0}}) {
        screen.setWorkArea(step.area);
        user::RunPendingMessages();
        EXPECT_EQ(Rect(icon).left, step.left) << step.area.left << "," << step.area.top;
        EXPECT_EQ(Rect(icon).top, step.top) << step.area.left << "," << step.area.top;
    }
}

TEST_F(WindowDisplayTest, AnIconTheUserDroppedStaysWhereItIs) {
    HWND icon = MinimizedIcon("Sunaro");
    const RECT before = Rect(icon);
    // A drag by more than the threshold, then the panel comes.
    DragIcon(icon, 100, -100);
    const RECT dropped = Rect(icon);
    ASSERT_EQ(dropped.left, before.left + 100);
    screen.setWorkArea(display::Rect{0, 0, 640, 400});
    user::RunPendingMessages();
    EXPECT_EQ(Rect(icon).left, dropped.left);
    EXPECT_EQ(Rect(icon).top, dropped.top);
}

// The place the user dropped the icon at is where it stands at the next
// start, unless that place is no longer on the work area; a file of places
// that is not one of ours changes nothing.
TEST_F(WindowDisplayTest, AnIconStandsWhereItWasDroppedAtTheNextStart) {
    const std::string places = std::string(std::getenv("XDG_STATE_HOME")) + "/sunaro/icon-places";
    std::filesystem::remove(places);
    HWND icon = MinimizedIcon("Sunaro");
    const RECT before = Rect(icon);
    DragIcon(icon, 200, -200);
    ASSERT_EQ(Rect(icon).left, before.left + 200);

    struct Start {
        const char* what;
        std::optional<std::string> file;  // what the places file holds, or as the drop left it
        std::optional<display::Rect> area;
        bool dropped;  // at the dropped place, else at the first slot
    };
    const Start starts[] = {
        {"as dropped", std::nullopt, std::nullopt, true},
        {"a panel where it was dropped", std::nullopt, display::Rect{{0, 250, 640, 480}}, false},
        {"no line end", std::string("Recorder 100 100"), std::nullopt, false},
        {"not numbers", std::string("Recorder 1x 100\n"), std::nullopt, false},
        {"off any screen", std::string("Recorder 100000 100\n"), std::nullopt, false},
        {"binary", std::string("\x01\x02\xff Recorder\0 1 2\n", 17), std::nullopt, false},
        {"another class only", std::string("Other 100 100\n"), std::nullopt, false},
    };
    const std::string left = FileText(places);
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        if (start.file) {
            std::ofstream(places, std::ios::binary) << *start.file;
        } else {
            std::ofstream(places, std::ios::binary) << left;
        }
        user::ResetWindowLayer();
        user::SetDisplay(&screen);
        screen.setWorkArea(start.area);
        HWND again = MinimizedIcon("Sunaro");
        EXPECT_EQ(Rect(again).left, start.dropped ? before.left + 200 : before.left);
        EXPECT_EQ(Rect(again).top,
                  start.dropped ? before.top - 200 : (start.area ? 480 - 75 + 20 : before.top));
    }
    screen.setWorkArea(std::nullopt);
    std::filesystem::remove(places);
}

TEST_F(WindowDisplayTest, AWindowDestroyedFromOutsideIsClosedAndTheRestGoesOn) {
    HWND main = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, HWND{}, "Main");
    HWND help = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, main, "Help");
    user::RunPendingMessages();
    const std::size_t natives = screen.liveWindows();
    screen.destroyFromOutside(screen.windowAt(250, 250));
    user::RunPendingMessages();
    EXPECT_FALSE(IsWindow(help));
    EXPECT_EQ(Record().count(help, WM_DESTROY), 1);
    EXPECT_TRUE(IsWindow(main));
    EXPECT_EQ(screen.liveWindows(), natives - 1);
    EXPECT_NE(screen.windowAt(50, 50), 0u);
}

TEST_F(WindowDisplayTest, TheFirstClassIconIsTheProgramsIcon) {
    Make(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);  // its class has none
    EXPECT_TRUE(screen.programIcon().empty());
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProcedure;
    wc.hIcon = LoadIcon(HINSTANCE{}, IDI_APPLICATION);
    wc.lpszClassName = "WithIcon";
    RegisterClass(&wc);
    CreateWindow("WithIcon", "Iconed", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, HWND{}, HMENU{}, HINSTANCE{},
                 nullptr);
    const gdi::Surface& icon = screen.programIcon();
    ASSERT_EQ(icon.width(), 32);
    ASSERT_EQ(icon.height(), 32);
    // Opaque where the picture is, clear where the screen shows through.
    EXPECT_EQ(icon.at(0, 0) >> 24, 0u);
    EXPECT_EQ(icon.at(16, 16) >> 24, 0xFFu);
}

}  // namespace
