// The whole program on a real X server (Xvfb, with no window manager and
// under openbox), driven with xdotool as a user would: the icon appears, a
// held right button shows the popup at the place the area setting gives and
// with the pixels the headless snapshot draws for the same entry, the release
// takes it away, a left click opens the system menu, and its Close ends the
// program with exit code 0.
//
// Every run has a working folder of its own holding a one-line dictionary
// (so the entry is known) and the build's glyph file, and a Windows
// directory of its own for "sunaro.ini".
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/gdi/gdi.h"
#include "platform/image/png_file.h"
#include "sdl/program_process.h"
#include "sdl/x_session.h"
#include "support/golden.h"

namespace {

namespace fs = std::filesystem;

// 日本 [にほん] /(n) Japan/the land of the rising sun/ in EUC-JP.
const char kEntry[] = "\xC6\xFC\xCB\xDC [\xA4\xCB\xA4\xDB\xA4\xF3] /(n) Japan/the land of the rising sun/\n";
// The popup's outer size for it: 48 + the longest gloss in the system font
// + 20 wide; 112 + 20 per gloss high.
int PopupWidth() {
    HDC dc = CreateCompatibleDC(HDC{});
    const char gloss[] = "the land of the rising sun";
    const int width = LOWORD(GetTextExtent(dc, gloss, sizeof gloss - 1));
    DeleteDC(dc);
    return 48 + width + 20;
}
constexpr int kPopupHeight = 112 + 2 * 20;
constexpr int kScreenWidth = 1024;  // the size XSession gives Xvfb
constexpr int kScreenHeight = 768;

// The icon stands in the bottom-left corner, and the user layer's golden
// image of its system menu was drawn on a 640x480 screen.
constexpr int kMenuGoldenScreenHeight = 480;

gdi::Surface Cut(const gdi::Surface& from, const sdltest::Geometry& r) {
    gdi::Surface part(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) part.set(x, y, from.at(r.x + x, r.y + y));
    return part;
}

// Polls until `done` holds; the bound only keeps a broken run from hanging.
bool Eventually(const std::function<bool()>& done, int timeoutMs = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class DesktopProgram : public ::testing::Test {
protected:
    // The folders, the settings file when `area` is given, and the X server.
    void Prepare(bool windowManager, const char* area) {
        for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"})
            if (!sdltest::HaveProgram(tool)) GTEST_SKIP() << tool << " is not installed";
        if (windowManager && !sdltest::HaveProgram("openbox")) GTEST_SKIP() << "openbox is not installed";

        // The program keeps its Windows directory in a 128-byte buffer, so
        // the folders are short ones of their own rather than the build's.
        char folder[] = "/tmp/sunaro-desktop-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        work_ = folder;
        fs::create_directories(work_ + "/windir");
        std::ofstream(work_ + "/sunaro.snr", std::ios::binary) << kEntry;
        fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", work_ + "/lujis16.fnt");
        if (area)
            std::ofstream(work_ + "/windir/sunaro.ini") << "[PopupSetup]\nTime=0\nArea=" << area << "\n";
        // libdbus keeps one buffer for the life of a process that used SDL.
        std::ofstream(work_ + "/lsan.supp") << "leak:libdbus-1.so\n";
        setenv("LSAN_OPTIONS", ("suppressions=" + work_ + "/lsan.supp").c_str(), 1);
        setenv("SUNARO_WINDIR", (work_ + "/windir").c_str(), 1);
        log_ = work_ + "/program.log";

        std::string why;
        session_ = sdltest::XSession::Start(windowManager, &why);
        ASSERT_TRUE(session_) << why;
    }
    void TearDown() override {
        program_.reset();
        session_.reset();
        // A failed run keeps its folder (screenshots, the program's output).
        if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
    }

    std::string log() const { return "program output:\n" + sdltest::FileText(log_); }

    void xdotool(const std::string& args) {
        ASSERT_TRUE(sdltest::Run("xdotool " + args)) << args;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    // Starts the program on the desktop and waits for its icon.
    void StartOnDesktop() {
        program_ = std::make_unique<sdltest::ProgramProcess>(SUNARO_PROGRAM, std::vector<std::string>{},
                                                             work_, log_);
        // A window manager may move a new window before it lets it be
        // (and the window found may vanish meanwhile): wait until two looks
        // a moment apart agree.
        std::optional<sdltest::Geometry> last;
        ASSERT_TRUE(Eventually([&] {
            auto g = sdltest::GeometryOf(sdltest::WindowNamed("Sunaro"));
            const bool settled = g && last && g->x == last->x && g->y == last->y && g->width == last->width &&
                                 g->height == last->height;
            last = g;
            if (settled) icon_ = *g;
            if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return settled;
        })) << log();
        // The icon is drawn once it is mapped; give it that moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    void MoveToIcon() {
        xdotool("mousemove " + std::to_string(icon_.x + icon_.width / 2) + " " +
                std::to_string(icon_.y + icon_.height / 2));
    }

    // The system menu's Close by its mnemonic, then the exit code.
    void CloseThroughSystemMenu() {
        MoveToIcon();
        xdotool("click 1");
        xdotool("key c");
        auto code = program_->WaitExit(10000);
        ASSERT_TRUE(code) << "the program did not end; " << log();
        EXPECT_EQ(*code, 0) << log();
        EXPECT_EQ(sdltest::WindowNamed("Sunaro"), 0u);
    }

    std::string work_;
    std::string log_;
    sdltest::Geometry icon_;
    std::unique_ptr<sdltest::XSession> session_;
    std::unique_ptr<sdltest::ProgramProcess> program_;
};

struct Placement {
    bool windowManager;
    const char* area;  // the PopupSetup/Area written before start, or none
    bool topRight;     // where it stands: the top right corner, else the bottom left
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << (p.windowManager ? "openbox" : "no window manager") << ", Area " << (p.area ? p.area : "unset");
}

class DesktopPopupTest : public DesktopProgram, public ::testing::WithParamInterface<Placement> {
protected:
    void SetUp() override { Prepare(GetParam().windowManager, GetParam().area); }
};

TEST_P(DesktopPopupTest, HeldRightButtonShowsTheEntryAtItsAreaAsTheSnapshotDrawsIt) {
    // The headless reference first: same folder, settings and screen size.
    const std::string reference = work_ + "/snapshot.png";
    auto made = sdltest::RunProgram(SUNARO_PROGRAM,
                                    {"--snapshot", reference, "--screen",
                                     std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight)},
                                    work_, log_, 60000);
    ASSERT_EQ(made, 0) << log();
    gdi::Surface snapshot;
    ASSERT_TRUE(image::ReadPng(reference, snapshot));

    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    MoveToIcon();
    xdotool("mousedown 3");
    ASSERT_TRUE(Eventually([] { return sdltest::WindowNamed("Sunaro = Mivel") != 0; })) << log();
    auto popup = sdltest::GeometryOf(sdltest::WindowNamed("Sunaro = Mivel"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->x, GetParam().topRight ? kScreenWidth - PopupWidth() : 0);
    EXPECT_EQ(popup->y, GetParam().topRight ? 0 : kScreenHeight - kPopupHeight);
    EXPECT_EQ(popup->width, PopupWidth());
    EXPECT_EQ(popup->height, kPopupHeight);

    // Mapped comes a moment before painted: look until the pixels agree.
    const gdi::Surface expected = Cut(snapshot, *popup);
    const std::string shotPath = work_ + "/desktop.png";
    gdi::Surface actual;
    Eventually(
        [&] {
            gdi::Surface shot;
            if (!sdltest::Screenshot(shotPath) || !image::ReadPng(shotPath, shot)) return false;
            actual = Cut(shot, *popup);
            return support::Compare(expected, actual).count == 0;
        },
        3000);
    const auto difference = support::Compare(expected, actual);
    if (difference.count != 0) {
        const std::string out = support::GoldenOutputFolder() + "/desktop_popup_" + std::to_string(getpid());
        image::WritePng(expected, out + ".expected.png");
        image::WritePng(actual, out + ".actual.png");
    }
    EXPECT_EQ(difference.count, 0) << "first at " << difference.firstX << "," << difference.firstY
                                   << " of the popup; both pictures in " << support::GoldenOutputFolder();

    xdotool("mouseup 3");
    EXPECT_TRUE(Eventually([] { return sdltest::WindowNamed("Sunaro = Mivel") == 0; }, 5000))
        << "the popup outlived the release";

    CloseThroughSystemMenu();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopPopupTest,
                         ::testing::Values(Placement{false, nullptr, true}, Placement{true, nullptr, true},
                                           Placement{false, "7", false}, Placement{true, "7", false}),
                         [](const auto& info) {
                             return std::string(info.param.windowManager ? "Openbox" : "NoWindowManager") +
                                    "_Area" + (info.param.area ? info.param.area : "Unset");
                         });

class DesktopMenuTest : public DesktopProgram, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Prepare(GetParam(), nullptr); }
};

TEST_P(DesktopMenuTest, LeftClickOpensTheSystemMenuAndItsCloseEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const auto before = sdltest::VisibleWindows();
    MoveToIcon();
    xdotool("click 1");

    // The menu is a new untitled window standing on the icon.
    unsigned long menu = 0;
    ASSERT_TRUE(Eventually([&] {
        for (unsigned long w : sdltest::VisibleWindows())
            if (std::find(before.begin(), before.end(), w) == before.end()) menu = w;
        return menu != 0;
    })) << log();
    auto where = sdltest::GeometryOf(menu);
    ASSERT_TRUE(where);
    EXPECT_EQ(where->y + where->height, icon_.y);

    // Its pixels are those of the user layer's icon menu, moved down with the
    // bottom of the screen.
    gdi::Surface golden;
    ASSERT_TRUE(image::ReadPng(SUNARO_TEST_DATA "/golden/user_icon_system_menu.png", golden));
    sdltest::Geometry inGolden = *where;
    inGolden.y -= kScreenHeight - kMenuGoldenScreenHeight;
    const gdi::Surface expected = Cut(golden, inGolden);
    const std::string shotPath = work_ + "/menu.png";
    gdi::Surface actual;
    Eventually(
        [&] {
            gdi::Surface shot;
            if (!sdltest::Screenshot(shotPath) || !image::ReadPng(shotPath, shot)) return false;
            actual = Cut(shot, *where);
            return support::Compare(expected, actual).count == 0;
        },
        3000);
    const auto difference = support::Compare(expected, actual);
    EXPECT_EQ(difference.count, 0) << "first at " << difference.firstX << "," << difference.firstY
                                   << "; the screen is in " << shotPath;

    // Close by its mnemonic while the menu is open.
    xdotool("key c");
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << "the program did not end; " << log();
    EXPECT_EQ(*code, 0) << log();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopMenuTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

}  // namespace
