// The SDL display on a real X server (Xvfb), with no window manager and
// under openbox: where windows stand and what they are called, what reaches
// the screen, the pointer capture of a held button, keys, and idle waits.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/display/sdl/sdl_display.h"
#include "sdl/x_session.h"

namespace {

using display::InputEvent;
using display::Rect;
using display::Role;

// Each test runs twice, the parameter telling whether the X server has a window manager. A test
// gets a server and a display of its own, so no window or queued event passes from one test to the
// next.
class SdlDisplayTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!sdltest::HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        std::string why;
        session_ = sdltest::XSession::Start(GetParam(), &why);
        ASSERT_TRUE(session_) << why;
        // Made after the session because it needs a desktop to connect to: without one in the
        // environment it returns null and puts the reason in `why`.
        screen_ = display::CreateSdlDisplay(&why);
        ASSERT_TRUE(screen_) << why;
    }
    void TearDown() override {
        // The display goes before the X server it is connected to. After a skipped or failed SetUp
        // either pointer may still be null, and reset() then does nothing.
        screen_.reset();
        session_.reset();
    }

    // Hands over the whole picture before the window is made visible, so there is something to
    // show from the start. The rectangle holds edges, not a size: {40, 600, 104, 664} is 64 by 64.
    display::NativeId show(Rect r, Role role, const char* title, gdi::Pixel colour) {
        const display::NativeId id = screen_->create(r, role, title);
        gdi::Surface pixels(r.width(), r.height(), colour);
        screen_->present(id, pixels, Rect{0, 0, r.width(), r.height()});
        screen_->setVisible(id, true);
        return id;
    }

    // Waits for the first event that `match` accepts, handling the rest; the
    // bound only keeps a broken run from hanging.
    std::optional<InputEvent> waitFor(const std::function<bool(const InputEvent&)>& match) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            // An empty result means 100 ms passed without an event, and the loop then looks at the
            // deadline again. An event that `match` refuses is dropped, so a later call can't find
            // it.
            if (auto e = screen_->wait(100); e && match(*e)) return e;
        }
        return std::nullopt;
    }
    // Keeps the display handling its events for the given time, which a plain sleep would not do.
    // The input events it takes are thrown away, so it must not stand between an injected key or
    // click and the waitFor that expects it.
    void settle(int ms = 300) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) screen_->wait(20);
    }
    void xdotool(const std::string& args) {
        // A failed ASSERT in a helper only leaves the helper; the test itself goes on with the
        // failure recorded.
        ASSERT_TRUE(sdltest::Run("xdotool " + args)) << args;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }

    std::unique_ptr<sdltest::XSession> session_;
    std::unique_ptr<display::Display> screen_;
};

TEST_P(SdlDisplayTest, WindowsStandAtTheirPlaceWithTheirTitlesAndPixels) {
    EXPECT_EQ(screen_->screenSize().width, 1024);
    EXPECT_EQ(screen_->screenSize().height, 768);
    const auto icon = show(Rect{40, 600, 104, 664}, Role::Icon, "Sunaro", 0x00C0C0C0);
    const auto popup = show(Rect{880, 0, 1024, 112}, Role::Popup, "Sunaro = Mivel", 0x00123456);
    settle();

    struct Expected {
        const char* title;
        sdltest::Geometry where;
        unsigned colour;
    };
    for (const Expected& e : {Expected{"Sunaro", {40, 600, 64, 64}, 0xC0C0C0},
                              Expected{"Sunaro = Mivel", {880, 0, 144, 112}, 0x123456}}) {
        SCOPED_TRACE(e.title);
        const unsigned long w = sdltest::WindowNamed(e.title);
        ASSERT_NE(w, 0u);
        auto g = sdltest::GeometryOf(w);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->x, e.where.x);
        EXPECT_EQ(g->y, e.where.y);
        EXPECT_EQ(g->width, e.where.width);
        EXPECT_EQ(g->height, e.where.height);
        // Looks at the last pixel inside the bottom right corner, (103, 663) for the icon, so a
        // picture that is too small or drawn out of place is noticed.
        EXPECT_EQ(sdltest::ScreenPixel(e.where.x + e.where.width - 1, e.where.y + e.where.height - 1),
                  e.colour);
    }
    // The popup never holds the keyboard.
    auto focused = sdltest::Run("xdotool getwindowfocus");
    ASSERT_TRUE(focused);
    EXPECT_NE(std::stoul(*focused), sdltest::WindowNamed("Sunaro = Mivel"));

    // A dirty rectangle reaches the screen, and only it is copied.
    gdi::Surface changed(64, 64, 0x00FF0000);
    // The new surface is red all over, but only 10 to 19 each way is marked dirty. The pixel at
    // (15, 15) must turn red while (30, 30) keeps the grey of the first picture.
    screen_->present(icon, changed, Rect{10, 10, 20, 20});
    settle(100);
    EXPECT_EQ(sdltest::ScreenPixel(40 + 15, 600 + 15), 0xFF0000u);
    EXPECT_EQ(sdltest::ScreenPixel(40 + 30, 600 + 30), 0xC0C0C0u);

    // Gone from a search by its title when destroyed, and the next one is
    // placed and named like the first.
    screen_->destroy(popup);
    settle(100);
    EXPECT_EQ(sdltest::WindowNamed("Sunaro = Mivel"), 0u);
    show(Rect{0, 300, 200, 472}, Role::Popup, "Sunaro = Mivel", 0x00654321);
    settle();
    auto g = sdltest::GeometryOf(sdltest::WindowNamed("Sunaro = Mivel"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 0);
    EXPECT_EQ(g->y, 300);
    EXPECT_EQ(g->width, 200);
    EXPECT_EQ(g->height, 172);
    EXPECT_EQ(sdltest::ScreenPixel(100, 400), 0x654321u);
}

TEST_P(SdlDisplayTest, DialogFollowsItsDraggedBounds) {
    const auto dialog = show(Rect{100, 100, 400, 300}, Role::Dialog, "Config", 0x00C0C0C0);
    settle();
    // A caption drag: many small moves while the button is held, then a resize.
    for (int step = 1; step <= 20; ++step)
        screen_->setBounds(dialog, Rect{100 + 5 * step, 100 + 3 * step, 400 + 5 * step, 300 + 3 * step});
    // The drag ended at {200, 160, 500, 360}, so this keeps the corner and grows the window from
    // 300x200 to 320x240.
    screen_->setBounds(dialog, Rect{200, 160, 520, 400});
    gdi::Surface pixels(320, 240, 0x00008000);
    // Only one pixel is called dirty. The point checked below, (500, 390) on the screen, is (300,
    // 230) in the window and so lies in the part the resize added.
    screen_->present(dialog, pixels, Rect{0, 0, 1, 1});
    settle();
    auto g = sdltest::GeometryOf(sdltest::WindowNamed("Config"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x, 200);
    EXPECT_EQ(g->y, 160);
    EXPECT_EQ(g->width, 320);
    EXPECT_EQ(g->height, 240);
    // After a resize the whole picture is shown, not only the dirty pixel.
    EXPECT_EQ(sdltest::ScreenPixel(500, 390), 0x008000u);
}

TEST_P(SdlDisplayTest, HeldRightButtonIsReleasedToTheCaptureWhereverThePointerIs) {
    const auto icon = show(Rect{100, 100, 164, 164}, Role::Icon, "Sunaro", 0x00C0C0C0);
    settle();
    struct Release {
        const char* where;
        int x, y;
    };
    // The first point lies inside the popup shown below. The second is outside both the popup and
    // the icon, so the release happens over neither window.
    for (const Release& r :
         {Release{"over the popup", 350, 150}, Release{"over the bare desktop", 900, 700}}) {
        SCOPED_TRACE(r.where);
        xdotool("mousemove 120 130");
        xdotool("mousedown 3");
        auto down = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::ButtonDown; });
        ASSERT_TRUE(down);
        EXPECT_EQ(down->button, display::Button::Right);
        EXPECT_EQ(down->window, icon);
        // Event positions are in screen coordinates: a press 20 pixels into the icon, whose left
        // edge is at 100, reports 120.
        EXPECT_EQ(down->x, 120);
        EXPECT_EQ(down->y, 130);

        // What the program does on the press: a popup, then the capture.
        const auto popup = show(Rect{300, 100, 444, 212}, Role::Popup, "Sunaro = Mivel", 0x00123456);
        screen_->capturePointer(icon);
        settle(100);
        xdotool("mousemove " + std::to_string(r.x) + " " + std::to_string(r.y));
        settle(100);
        xdotool("mouseup 3");
        auto up = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::ButtonUp; });
        ASSERT_TRUE(up);
        EXPECT_EQ(up->button, display::Button::Right);
        EXPECT_EQ(up->x, r.x);
        EXPECT_EQ(up->y, r.y);
        // Capture and popup are both undone so that the second round starts from the same state as
        // the first.
        screen_->capturePointer(std::nullopt);
        screen_->destroy(popup);
        settle(100);
    }
}

TEST_P(SdlDisplayTest, KeysArriveAsVirtualKeysWithTheirCharacters) {
    show(Rect{100, 100, 400, 300}, Role::Dialog, "Config", 0x00C0C0C0);
    settle();
    // Keys go to the window that has the focus, so the dialog is clicked first; the settle after
    // it uses up the click's own events.
    xdotool("mousemove 200 200 click 1");
    settle(100);
    // The virtual key names the key and the character what it types: "a" and "shift+a" share 'A'
    // but differ in character, and a key that types nothing, such as F1, gives 0.
    struct Key {
        const char* name;
        unsigned vk;
        unsigned char character;
    };
    for (const Key& k :
         {Key{"a", 'A', 'a'}, Key{"shift+a", 'A', 'A'}, Key{"7", '7', '7'}, Key{"Escape", 0x1B, 27},
          Key{"Return", 0x0D, 13}, Key{"Tab", 0x09, 9}, Key{"F1", 0x70, 0}, Key{"Down", 0x28, 0}}) {
        SCOPED_TRACE(k.name);
        xdotool(std::string("key ") + k.name);
        auto e = waitFor([](const InputEvent& e) {
            // For "shift+a" the Shift goes down first and would otherwise be taken for the awaited
            // key.
            return e.kind == InputEvent::Kind::KeyDown && e.virtualKey != 0x10;  // not the Shift itself
        });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->virtualKey, k.vk);
        EXPECT_EQ(e->character, k.character);
        // Uses up what is left of the keystroke, such as the key's release, before the next one is
        // sent.
        settle(50);
    }
}

// Counts switches of the calling thread alone, both voluntary and forced, so other threads of the
// process don't disturb the figure.
long ContextSwitches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

TEST_P(SdlDisplayTest, IdleWaitWakesOncePerTimeout) {
    show(Rect{100, 100, 164, 164}, Role::Icon, "Sunaro", 0x00C0C0C0);
    show(Rect{300, 100, 444, 212}, Role::Popup, "Sunaro = Mivel", 0x00123456);
    // Lets the events of the two new windows run out first; one arriving later could end a wait
    // early.
    settle(500);
    const long before = ContextSwitches();
    // Four waits of 250 ms take about a second in all and may cost at most 8 switches.
    constexpr int kWaits = 4;
    // False is the empty result: the wait ran its full time with no event to report.
    for (int i = 0; i < kWaits; ++i) EXPECT_FALSE(screen_->wait(250));
    // One sleep per wait and a little slack for the scheduler; a wait that
    // polls would switch hundreds of times.
    EXPECT_LE(ContextSwitches() - before, 2 * kWaits);
}

INSTANTIATE_TEST_SUITE_P(Desktop, SdlDisplayTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

TEST(SdlDisplayStart, RefusesWithAReasonWhenThereIsNoDesktop) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* reason;
    };
    // DISPLAY is unset in both cases. The second names only a Wayland desktop, which is not
    // enough, and the reason must then mention XWayland.
    for (const Case& c : {Case{nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY"},
                          Case{nullptr, "wayland-sunaro-none", "XWayland"}}) {
        SCOPED_TRACE(c.reason);
        unsetenv("DISPLAY");
        if (c.wayland)
            setenv("WAYLAND_DISPLAY", c.wayland, 1);
        else
            unsetenv("WAYLAND_DISPLAY");
        std::string why;
        EXPECT_FALSE(display::CreateSdlDisplay(&why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // The reason has to stay on one line.
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
}

}  // namespace
