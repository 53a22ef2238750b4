// The X11 display on a real X server (Xvfb), with no window manager and
// under openbox: where windows stand and what they are called, what reaches
// the screen and when, the pointer capture of a held button, keys, idle
// waits, a window another client destroys, the scale, and the refusals when
// there is no desktop to show on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "desktop/x_session.h"
#include "platform/display/x11/x11_display.h"

namespace desktoptest {
namespace {

using display::InputEvent;
using display::Rect;
using display::Role;

// A second client on the test's server, to watch maps and read pixels.
class Watcher {
public:
    Watcher() : c_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // On the root this mask reports maps and unmaps of its children, whichever client owns
        // them, and it can be held beside a window manager's own selection.
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &events);
        // Left in xcb's buffer, the selection would come too late for the first unmaps.
        xcb_flush(c_);
    }
    ~Watcher() { xcb_disconnect(c_); }
    // The pixel at (x, y) at the moment a window of that width that was
    // unmapped is mapped again.
    std::optional<unsigned> PixelWhenMappedAgain(int width, int x, int y, int timeoutMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The watcher may also have the window's very first map in its queue. A map counts only
        // after an unmap of the same width was seen, so that older one is passed over.
        bool unmapped = false;
        while (xcb_generic_event_t* e = NextEvent(c_, until)) {
            const int type = e->response_type & 0x7F;
            bool mapped = false;
            if (type == XCB_UNMAP_NOTIFY || type == XCB_MAP_NOTIFY) {
                const xcb_window_t w = type == XCB_MAP_NOTIFY
                                           ? reinterpret_cast<xcb_map_notify_event_t*>(e)->window
                                           : reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window;
                // The reply is null when the window is already gone; such an event counts as
                // another window's.
                auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
                const bool ours = g && g->width == width;
                std::free(g);
                unmapped = unmapped || (ours && type == XCB_UNMAP_NOTIFY);
                mapped = ours && unmapped && type == XCB_MAP_NOTIFY;
            }
            std::free(e);
            if (mapped) return Pixel(x, y);
        }
        return std::nullopt;
    }
    unsigned Pixel(int x, int y) { return RootPixel(c_, x, y); }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

// Gives each test its own X server and a display connected to it. Tests put windows up with
// show(), then look from outside with windowAt() and pixelIs(), or take input with waitFor().
class X11DisplayTest : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override { Open(SessionOptions{GetParam()}, 0); }
    // The skips and ASSERTs return from Open alone, but googletest then leaves out the test body,
    // so tests use screen_ without checking it.
    void Open(const SessionOptions& options, int scale) {
        if (!HaveProgram("Xvfb") || !HaveProgram("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        if (options.desktop != Desktop::Bare && !HaveProgram("openbox"))
            GTEST_SKIP() << "openbox is not installed";
        std::string why;
        // The session comes first: it sets DISPLAY, which decides the server the display connects
        // to.
        session_ = XSession::Start(options, &why);
        ASSERT_TRUE(session_) << why;
        screen_ = display::CreateX11Display(&why, display::X11Options{scale});
        ASSERT_TRUE(screen_) << why;
    }
    void TearDown() override {
        // The display closes while its server is still running; resetting the session stops the
        // server.
        screen_.reset();
        session_.reset();
    }

    // Rect holds left, top, right and bottom: {40, 600, 104, 664} is a 64 by 64 window at (40,
    // 600). The picture is presented before the window is made visible; the opposite order has a
    // test of its own below.
    display::NativeId show(Rect r, Role role, const char* title, gdi::Pixel colour) {
        const display::NativeId id = screen_->create(r, role, title);
        gdi::Surface pixels(r.width(), r.height(), colour);
        screen_->present(id, pixels, Rect{0, 0, r.width(), r.height()});
        screen_->setVisible(id, true);
        return id;
    }

    // Waits for the first event that `match` accepts, handling the rest.
    std::optional<InputEvent> waitFor(const std::function<bool(const InputEvent&)>& match) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            // Waiting in slices of 100 ms lets the five second limit be checked when nothing
            // arrives. Events that do not match are dropped, so a later waitFor cannot find them.
            if (auto e = screen_->wait(100); e && match(*e)) return e;
        }
        return std::nullopt;
    }
    // Runs the display's loop until `done` holds (a window seen by xdotool,
    // a pixel), at most five seconds.
    bool until(const std::function<bool()>& done) {
        return Eventually(
            [&] {
                // The event wait() may return is thrown away here. A test that needs an input
                // event must take it with waitFor before it calls until, windowAt or pixelIs.
                screen_->wait(10);
                return done();
            },
            5000);
    }
    bool windowAt(const char* title, const Geometry& where) {
        const bool ok = until([&] {
            // Looked up anew in each round, because the id is 0 until exactly one window carries
            // the title.
            const unsigned long w = WindowNamed(title);
            auto g = GeometryOf(w);
            return g && *g == where && Viewable(w);
        });
        if (!ok) {
            // Asked again for the message, so the values can be newer than those of the last
            // failed try; -1 stands for a geometry that could not be read.
            const unsigned long w = WindowNamed(title);
            auto g = GeometryOf(w);
            ADD_FAILURE() << title << ": window " << w << " at " << (g ? g->x : -1) << "," << (g ? g->y : -1)
                          << " " << (g ? g->width : -1) << "x" << (g ? g->height : -1)
                          << (Viewable(w) ? " viewable" : " not viewable") << "\n"
                          << RunCommand("xwininfo -root -tree").value_or("");
        }
        return ok;
    }
    bool pixelIs(int x, int y, unsigned colour) {
        // ScreenPixel reads through a connection of its own, so this tests what the server shows
        // and not what the display believes it drew.
        return until([&] { return ScreenPixel(x, y) == colour; });
    }
    // The ASSERT leaves only this helper: after a failed command the test is marked failed but
    // goes on to its next line.
    void xdotool(const std::string& args) { ASSERT_TRUE(RunCommand("xdotool " + args)) << args; }

    std::unique_ptr<XSession> session_;
    std::unique_ptr<display::Display> screen_;
};

TEST_P(X11DisplayTest, WindowsStandAtTheirPlaceWithTheirTitlesAndPixels) {
    EXPECT_EQ(screen_->screenSize().width, 1024);
    EXPECT_EQ(screen_->screenSize().height, 768);
    const auto icon = show(Rect{40, 600, 104, 664}, Role::Icon, "Sunaro", 0x00C0C0C0);
    const auto popup = show(Rect{880, 0, 1024, 112}, Role::Popup, "Sunaro = Mivel", 0x00123456);

    struct Expected {
        const char* title;
        Geometry where;
        unsigned colour;
    };
    for (const Expected& e : {Expected{"Sunaro", {40, 600, 64, 64}, 0xC0C0C0},
                              Expected{"Sunaro = Mivel", {880, 0, 144, 112}, 0x123456}}) {
        SCOPED_TRACE(e.title);
        EXPECT_TRUE(windowAt(e.title, e.where));
        // The far corner is checked, (103, 663) for the icon, so a picture one pixel short in
        // either direction fails.
        EXPECT_TRUE(pixelIs(e.where.x + e.where.width - 1, e.where.y + e.where.height - 1, e.colour));
    }
    // Nothing took the keyboard.
    EXPECT_NE(FocusWindow(), WindowNamed("Sunaro = Mivel"));
    EXPECT_NE(FocusWindow(), WindowNamed("Sunaro"));

    // A dirty rectangle reaches the screen, and only it is copied.
    gdi::Surface changed(64, 64, 0x00FF0000);
    // The whole surface is red but only 10 to 20 is named dirty. Offset 15 must turn red, while
    // offset 30, red in the surface too, must stay grey on the screen.
    screen_->present(icon, changed, Rect{10, 10, 20, 20});
    EXPECT_TRUE(pixelIs(40 + 15, 600 + 15, 0xFF0000));
    EXPECT_EQ(ScreenPixel(40 + 30, 600 + 30), 0xC0C0C0u);

    // Gone when destroyed, and the next one is placed and named like the first.
    screen_->destroy(popup);
    // The old popup has to be gone before the next one is shown: WindowNamed gives 0 when two
    // windows share a title.
    EXPECT_TRUE(until([] { return WindowNamed("Sunaro = Mivel") == 0; }));
    show(Rect{0, 300, 200, 472}, Role::Popup, "Sunaro = Mivel", 0x00654321);
    EXPECT_TRUE(windowAt("Sunaro = Mivel", {0, 300, 200, 172}));
    EXPECT_TRUE(pixelIs(100, 400, 0x654321));
}

TEST_P(X11DisplayTest, AWindowIsMappedWithItsNewPictureAlreadyOnIt) {
    // Shown, hidden, shown again and given a new picture: the moment it is
    // mapped it shows the new picture, never the old one.
    Watcher watch;
    // The width, 437 - 300 = 137, is how the watcher recognises this window, so no other window in
    // the test should have it.
    const Rect r{300, 200, 437, 300};
    const auto popup = show(r, Role::Popup, "Sunaro = Mivel", 0x00FF0000);
    EXPECT_TRUE(pixelIs(350, 250, 0xFF0000));
    // Each colour differs from the one before it, and the first from the red above, so a picture
    // left over from the last round cannot pass.
    for (gdi::Pixel next : {0x000000FFu, 0x0000FF00u, 0x00FFFF00u}) {
        screen_->setVisible(popup, false);
        // Gives the display a turn between hiding and showing; the watcher needs a real unmap
        // before the map.
        screen_->wait(0);
        // In the window layer's order: shown first, painted after.
        screen_->setVisible(popup, true);
        gdi::Surface pixels(r.width(), r.height(), next);
        screen_->present(popup, pixels, Rect{0, 0, r.width(), r.height()});
        screen_->wait(0);
        // A timeout gives nullopt, which equals no colour and fails as well.
        EXPECT_EQ(watch.PixelWhenMappedAgain(r.width(), 350, 250), next);
    }
}

TEST_P(X11DisplayTest, APopupInTheLastOnesWindowNeverShowsTheLastOnesPicture) {
    // The next popup is shown in the last one's X window: mapped before its
    // first picture (a blocking wait maps every shown window), it shows the
    // button face, then its own picture, at its own place.
    Watcher watch;
    const auto first = show(Rect{300, 200, 437, 300}, Role::Popup, "Sunaro = Mivel", 0x00FF0000);
    EXPECT_TRUE(pixelIs(350, 280, 0xFF0000));
    screen_->destroy(first);
    screen_->wait(0);
    const Rect r{300, 250, 437, 330};
    const auto next = screen_->create(r, Role::Popup, "Sunaro = Mivel");
    screen_->setVisible(next, true);
    screen_->wait(1);
    EXPECT_EQ(watch.PixelWhenMappedAgain(r.width(), 350, 280), 0xC0C0C0u);
    gdi::Surface pixels(r.width(), r.height(), 0x0000FF00);
    screen_->present(next, pixels, Rect{0, 0, r.width(), r.height()});
    EXPECT_TRUE(pixelIs(350, 280, 0x00FF00));
    EXPECT_TRUE(windowAt("Sunaro = Mivel", {300, 250, 137, 80}));
    screen_->destroy(next);
    EXPECT_TRUE(until([] { return WindowNamed("Sunaro = Mivel") == 0; })) << "a kept window goes unnamed";
}

TEST_P(X11DisplayTest, DialogFollowsItsDraggedBounds) {
    const auto dialog = show(Rect{100, 100, 400, 300}, Role::Dialog, "Config", 0x00C0C0C0);
    ASSERT_TRUE(windowAt("Config", {100, 100, 300, 200}));
    // A caption drag: many small moves while the button is held, then a resize.
    for (int step = 1; step <= 20; ++step)
        screen_->setBounds(dialog, Rect{100 + 5 * step, 100 + 3 * step, 400 + 5 * step, 300 + 3 * step});
    // The twenty steps end at {200, 160, 500, 360}. This call keeps that corner and changes the
    // size alone, from 300 by 200 to 320 by 240.
    screen_->setBounds(dialog, Rect{200, 160, 520, 400});
    gdi::Surface pixels(320, 240, 0x00008000);
    // Only one pixel is named dirty. The point checked below, (500, 390), is (300, 230) inside the
    // window, outside both that pixel and the old size.
    screen_->present(dialog, pixels, Rect{0, 0, 1, 1});
    EXPECT_TRUE(windowAt("Config", {200, 160, 320, 240}));
    // After a resize the whole picture is shown, not only the dirty pixel.
    EXPECT_TRUE(pixelIs(500, 390, 0x008000));
}

TEST_P(X11DisplayTest, HeldRightButtonIsReleasedToTheCaptureWhereverThePointerIs) {
    const auto icon = show(Rect{100, 100, 164, 164}, Role::Icon, "Sunaro", 0x00C0C0C0);
    ASSERT_TRUE(windowAt("Sunaro", {100, 100, 64, 64}));
    struct Release {
        const char* where;
        int x, y;
    };
    for (const Release& r :
         {Release{"over the popup", 350, 150}, Release{"over the bare desktop", 900, 700}}) {
        SCOPED_TRACE(r.where);
        // The press falls inside the icon. Positions are expected in screen coordinates, so x is
        // 120 and not the 20 it would be within the icon.
        xdotool("mousemove 120 130 mousedown 3");
        auto down = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::ButtonDown; });
        ASSERT_TRUE(down);
        EXPECT_EQ(down->button, display::Button::Right);
        EXPECT_EQ(down->window, icon);
        EXPECT_EQ(down->x, 120);
        EXPECT_EQ(down->y, 130);

        // What the program does on the press: a popup, then the capture.
        const auto popup = show(Rect{300, 100, 444, 212}, Role::Popup, "Sunaro = Mivel", 0x00123456);
        screen_->capturePointer(icon);
        ASSERT_TRUE(windowAt("Sunaro = Mivel", {300, 100, 144, 112}));
        // The release comes only after windowAt has returned, since windowAt would have thrown the
        // event away.
        xdotool("mousemove " + std::to_string(r.x) + " " + std::to_string(r.y) + " mouseup 3");
        auto up = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::ButtonUp; });
        ASSERT_TRUE(up);
        EXPECT_EQ(up->button, display::Button::Right);
        EXPECT_EQ(up->x, r.x);
        EXPECT_EQ(up->y, r.y);
        // Capture and popup are both undone so the second round presses on a lone icon again.
        screen_->capturePointer(std::nullopt);
        screen_->destroy(popup);
    }
}

// A notch of the wheel is a press and a release of button 4 (away from the
// user) or 5: one Wheel event each, at the pointer.
TEST_P(X11DisplayTest, WheelNotchesArriveAsWheelEvents) {
    const display::NativeId id = show(Rect{{100, 100, 300, 200}}, Role::Dialog, "Wheel", 0x00FFFFFF);
    ASSERT_TRUE(windowAt("Wheel", {100, 100, 200, 100}));
    for (const auto& [button, notches] : {std::pair{4, 1}, std::pair{5, -1}}) {
        xdotool("mousemove 150 120 click " + std::to_string(button));
        auto e = waitFor([](const InputEvent& got) { return got.kind == InputEvent::Kind::Wheel; });
        ASSERT_TRUE(e) << "button " << button;
        EXPECT_EQ(e->wheel, notches);
        EXPECT_EQ(e->window, id);
        EXPECT_EQ(e->x, 150);
        EXPECT_EQ(e->y, 120);
    }
}

TEST_P(X11DisplayTest, KeysArriveAsVirtualKeysWithTheirCharacters) {
    show(Rect{100, 100, 400, 300}, Role::Dialog, "Config", 0x00C0C0C0);
    ASSERT_TRUE(windowAt("Config", {100, 100, 300, 200}));
    // A click gives the window the keyboard.
    xdotool("mousemove 200 200 click 1");
    // xdotool sends keys to whichever window has the focus, and the focus moves some time after
    // the click; a key sent earlier could be lost.
    ASSERT_TRUE(until([] { return FocusWindow() == WindowNamed("Config"); }));
    struct Key {
        const char* name;
        unsigned vk;
        unsigned char character;
    };
    // The virtual key names the key and the character what it types: a and shift+a share 'A' but
    // give 'a' and 'A'. Keys that type nothing, and ctrl+a, give character 0.
    for (const Key& k :
         {Key{"a", 'A', 'a'}, Key{"shift+a", 'A', 'A'}, Key{"7", '7', '7'}, Key{"Escape", 0x1B, 27},
          Key{"Return", 0x0D, 13}, Key{"Tab", 0x09, 9}, Key{"F1", 0x70, 0}, Key{"Down", 0x28, 0},
          Key{"ctrl+a", 'A', 0}, Key{"shift+1", '1', '!'}, Key{"KP_Add", 0x6B, '+'}}) {
        SCOPED_TRACE(k.name);
        xdotool(std::string("key ") + k.name);
        auto e = waitFor([](const InputEvent& e) {
            // shift+a and ctrl+a first report the modifier as a key press of its own, 0x10 or
            // 0x11, which is passed over to reach the key in the table.
            return e.kind == InputEvent::Kind::KeyDown && e.virtualKey != 0x10 && e.virtualKey != 0x11;
        });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->virtualKey, k.vk);
        EXPECT_EQ(e->character, k.character);
    }
}

// Counts both the switches where the thread slept and those where it was preempted. RUSAGE_THREAD
// leaves the process's other threads out.
long ContextSwitches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

TEST_P(X11DisplayTest, IdleWaitWakesOncePerTimeout) {
    show(Rect{100, 100, 164, 164}, Role::Icon, "Sunaro", 0x00C0C0C0);
    show(Rect{300, 100, 444, 212}, Role::Popup, "Sunaro = Mivel", 0x00123456);
    ASSERT_TRUE(windowAt("Sunaro = Mivel", {300, 100, 144, 112}));
    // Takes the events that showing the windows caused, until 200 ms pass without one; a leftover
    // would end a measured wait early.
    while (screen_->wait(200)) {
    }
    const long before = ContextSwitches();
    constexpr int kWaits = 4;
    for (int i = 0; i < kWaits; ++i) EXPECT_FALSE(screen_->wait(250));
    // One sleep per wait and a little slack for the scheduler; a wait that
    // polls would switch hundreds of times.
    EXPECT_LE(ContextSwitches() - before, 2 * kWaits);
}

TEST_P(X11DisplayTest, AWindowDestroyedByAnotherClientIsReportedAndForgotten) {
    const auto dialog = show(Rect{100, 100, 400, 300}, Role::Dialog, "Help", 0x00C0C0C0);
    ASSERT_TRUE(windowAt("Help", {100, 100, 300, 200}));
    // windowclose destroys the window from xdotool's own connection, without asking the program
    // that owns it.
    xdotool("windowclose " + std::to_string(WindowNamed("Help")));
    auto gone = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::Destroyed; });
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->window, dialog);
    // What the window layer still says of it reaches nothing, harmlessly.
    screen_->setVisible(dialog, false);
    screen_->destroy(dialog);
    // Neither call on the dead id may produce another event.
    EXPECT_FALSE(screen_->wait(100));
    const auto next = show(Rect{10, 10, 60, 60}, Role::Dialog, "Next", 0x00FF0000);
    // A fresh id keeps late calls meant for the dead window from reaching the new one.
    EXPECT_NE(next, dialog);
    EXPECT_TRUE(pixelIs(30, 30, 0xFF0000));
}

// A window another client unmaps, or the window manager iconifies, stays
// known as shown: raising it (as a click on its owner does for a modal
// dialog) puts it on the screen again.
TEST_P(X11DisplayTest, AWindowHiddenFromOutsideComesBackWhenRaised) {
    struct Case {
        const char* name;
        const char* hide;  // xdotool's command, the window's id after it
        bool needsWindowManager;
    } cases[] = {
        {"unmapped by another client", "windowunmap", false},
        {"iconified", "windowminimize", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsWindowManager && GetParam() == Desktop::Bare) continue;
        const auto dialog = show(Rect{100, 100, 400, 300}, Role::Dialog, "Config", 0x00C0C0C0);
        ASSERT_TRUE(windowAt("Config", {100, 100, 300, 200}));
        const unsigned long window = WindowNamed("Config");
        xdotool(std::string(c.hide) + " " + std::to_string(window));
        ASSERT_TRUE(until([&] { return !Viewable(window); }));
        screen_->raise(dialog);
        EXPECT_TRUE(until([&] { return Viewable(window); })) << "still hidden after the raise";
        EXPECT_TRUE(pixelIs(200, 200, 0xC0C0C0));
        screen_->destroy(dialog);
        ASSERT_TRUE(until([&] { return WindowNamed("Config") == 0; }));
    }
}

// Runs each TEST_P of the fixture once per desktop. The suffix comes from Name, whose strings must
// stay plain letters, digits or underscores, as googletest requires of test names.
INSTANTIATE_TEST_SUITE_P(Desktop, X11DisplayTest, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const auto& info) { return std::string(Name(info.param)); });

class X11ScaledDisplayTest : public X11DisplayTest {
protected:
    // GetParam is not used here: the tests of this fixture are TEST_F and carry no parameter. The
    // 1280 by 960 server at scale 2 leaves 640 by 480 program pixels.
    void SetUp() override { Open(SessionOptions{Desktop::Bare, 1280, 960}, 2); }
};

TEST_F(X11ScaledDisplayTest, EveryPixelIsASquareOfTwoAndInputComesBackInProgramPixels) {
    EXPECT_EQ(screen_->screenSize().width, 640);
    EXPECT_EQ(screen_->screenSize().height, 480);
    const auto id = screen_->create(Rect{100, 50, 104, 52}, Role::Dialog, "Scaled");
    gdi::Surface pixels(4, 2);
    for (int x = 0; x < 4; ++x) {
        // The top row is red, green, blue, red and the bottom row black, white, black, white.
        // Neighbours always differ, so a square of the wrong size or place shows.
        pixels.set(x, 0, 0x00FF0000u >> (8 * (x % 3)));
        pixels.set(x, 1, 0x00FFFFFFu * (x % 2));
    }
    screen_->present(id, pixels, Rect{0, 0, 4, 2});
    screen_->setVisible(id, true);
    ASSERT_TRUE(windowAt("Scaled", {200, 100, 8, 4}));
    // Screen pixel (203, 101) is (3, 1) inside the window and comes from surface pixel (1, 0),
    // which is green.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(pixelIs(200 + x, 100 + y, pixels.at(x / 2, y / 2))) << x << "," << y;

    xdotool("mousemove 203 101 click 1");
    auto down = waitFor([](const InputEvent& e) { return e.kind == InputEvent::Kind::ButtonDown; });
    ASSERT_TRUE(down);
    EXPECT_EQ(down->window, id);
    // The odd position rounds down: 203 / 2 is 101, and 101 / 2 is 50.
    EXPECT_EQ(down->x, 101);
    EXPECT_EQ(down->y, 50);
}

// The work area is another program's word: only the part of it on the
// screen counts, and none of it on the screen counts as the whole screen.
TEST(X11WorkArea, OnlyWhatLiesOnTheScreenCounts) {
    if (!HaveProgram("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    std::string why;
    auto session = XSession::Start(SessionOptions{Desktop::Bare, 1024, 768}, &why);
    ASSERT_TRUE(session) << why;
    struct Case {
        const char* area;  // x, y, width, height
        int scale;
        Rect expected;  // in the program's pixels
    };
    const Case cases[] = {
        {"0, 0, 1024, 740", 1, Rect{{0, 0, 1024, 740}}},
        {"0, 0, 1920, 1080", 1, Rect{{0, 0, 1024, 768}}},
        {"0, 0, 1, 1", 1, Rect{{0, 0, 1, 1}}},
        {"100000, 100000, 50, 50", 1, Rect{{0, 0, 1024, 768}}},
        {"4294967295, 0, 4294967295, 768", 1, Rect{{0, 0, 1024, 768}}},
        {"2147483646, 0, 1, 768", 3, Rect{{0, 0, 341, 256}}},
        {"30, 27, 994, 741", 3, Rect{{10, 9, 341, 256}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.area) + " at scale " + std::to_string(c.scale));
        ASSERT_TRUE(
            RunCommand(std::string("xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '") + c.area + "'"));
        auto screen = display::CreateX11Display(&why, display::X11Options{c.scale});
        ASSERT_TRUE(screen) << why;
        const Rect area = screen->workArea();
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.right, c.expected.right);
        EXPECT_EQ(area.bottom, c.expected.bottom);
    }
}

TEST(X11DisplayStart, RefusesInOneLineNamingTheDisplayAndTheReason) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* reason;
    };
    for (const Case& c : {Case{nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY"},
                          Case{nullptr, "wayland-sunaro-none", "XWayland"},
                          Case{":987", nullptr, "\":987\": no X server answers there"},
                          Case{"sunaro-no-such-host.invalid:0", nullptr,
                               "the host name \"sunaro-no-such-host.invalid\" is not known"}}) {
        SCOPED_TRACE(c.reason);
        if (c.x11)
            setenv("DISPLAY", c.x11, 1);
        else
            unsetenv("DISPLAY");
        if (c.wayland)
            setenv("WAYLAND_DISPLAY", c.wayland, 1);
        else
            unsetenv("WAYLAND_DISPLAY");
        std::string why;
        EXPECT_FALSE(display::CreateX11Display(&why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
    unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
}  // namespace desktoptest
