/*
 * Runs the real program in an X session of the test's own, drives it through xdotool and judges it
 * by its windows and screen pixels. Prepare comes first, making the work folder and starting the
 * session; StartOnDesktop then launches the program and records in icon_ where its icon came to
 * rest, which the pointer and menu helpers aim by. ScreenShows holds an expected picture against a
 * region of the screen. A fatal gtest assertion leaves only the helper it stands in, so callers
 * check again before relying on a result.
 */
#include "desktop/desktop_program.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/gdi/gdi.h"
#include "platform/image/png_file.h"
#include "support/golden.h"

namespace desktoptest {

namespace fs = std::filesystem;

int PopupWidth() {
    HDC dc = CreateCompatibleDC(HDC{});
    const char gloss[] = "the land of the rising sun";
    // The low word of the extent is the width; the - 1 keeps the terminating NUL out of the
    // measured text.
    const int width = LOWORD(GetTextExtent(dc, gloss, sizeof gloss - 1));
    DeleteDC(dc);
    return 48 + width + 20;
}

gdi::Surface Cut(const gdi::Surface& from, const Geometry& r) {
    gdi::Surface part(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) part.set(x, y, from.at(r.x + x, r.y + y));
    return part;
}

gdi::Surface Magnified(const gdi::Surface& from, int scale) {
    gdi::Surface out(from.width() * scale, from.height() * scale);
    // Integer division repeats each source pixel as a scale by scale block: at scale 3, columns 0
    // to 2 read source column 0 and columns 3 to 5 read column 1.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, from.at(x / scale, y / scale));
    return out;
}

void DesktopProgram::Prepare(const SessionOptions& session, const std::string& settings) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert", "xprop"})
        if (!HaveProgram(tool)) GTEST_SKIP() << tool << " is not installed";
    // Every desktop but the bare one and xfwm4's runs under openbox, so the panel and pcmanfm
    // desktops pass this check as well as their own below.
    if (session.desktop != Desktop::Bare && session.desktop != Desktop::XfwmWithXfdesktop &&
        !HaveProgram("openbox"))
        GTEST_SKIP() << "openbox is not installed";
    if (session.desktop == Desktop::OpenboxWithPanel && !HaveProgram("tint2"))
        GTEST_SKIP() << "tint2 is not installed";
    if (session.desktop == Desktop::XfwmWithXfdesktop && (!HaveProgram("xfwm4") || !HaveProgram("xfdesktop")))
        GTEST_SKIP() << "xfwm4 or xfdesktop is not installed";
    if (session.desktop == Desktop::OpenboxWithPcmanfm && !HaveProgram("pcmanfm"))
        GTEST_SKIP() << "pcmanfm is not installed";

    // The program keeps its Windows directory in a 128-byte buffer, so the
    // folders are short ones of their own rather than the build's.
    char folder[] = "/tmp/sunaro-desktop-XXXXXX";
    // mkdtemp writes the unique name over the X's, so the array must be writable. If it fails,
    // work_ stays empty and TearDown removes nothing.
    ASSERT_TRUE(mkdtemp(folder));
    work_ = folder;
    fs::create_directories(work_ + "/windir");
    std::ofstream(work_ + "/sunaro.snr", std::ios::binary) << kEntry;
    fs::copy_file(SUNARO_BUILD_DATA "/lujis16.fnt", work_ + "/lujis16.fnt");
    // With empty settings no file is written, so the program starts without a sunaro.ini.
    if (!settings.empty()) std::ofstream(work_ + "/windir/sunaro.ini") << settings;
    setenv("SUNARO_WINDIR", (work_ + "/windir").c_str(), 1);
    // What a run remembers (the icon's dropped place, the words shown) is this test's own.
    setenv("XDG_STATE_HOME", (work_ + "/state").c_str(), 1);
    log_ = work_ + "/program.log";

    std::string why;
    session_ = XSession::Start(session, &why);
    ASSERT_TRUE(session_) << why;
}

void DesktopProgram::TearDown() {
    // The program ends before its X server does; the other way round it would see its display
    // vanish and report that as an error.
    program_.reset();
    session_.reset();
    // A failed run keeps its folder (screenshots, the program's output).
    if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
}

std::string DesktopProgram::log() const {
    return "program output:\n" + FileText(log_);
}

void DesktopProgram::xdotool(const std::string& args) {
    ASSERT_TRUE(RunCommand("xdotool " + args)) << args;
}

void DesktopProgram::StartOnDesktop(const std::vector<std::string>& args) {
    program_ = std::make_unique<ProgramProcess>(SUNARO_PROGRAM, args, work_, log_);
    // A window manager may move a new window before it lets it be (and the
    // window found may vanish meanwhile): wait until three looks in a row
    // agree.
    std::optional<Geometry> last;
    int agreeing = 0;
    ASSERT_TRUE(Eventually([&] {
        auto g = GeometryOf(WindowNamed("Sunaro"));
        const bool same = g && last && *g == *last;
        // The first look has nothing to compare with, so two agreements mean three equal looks; a
        // move or a missing window starts the count again.
        agreeing = same ? agreeing + 1 : 0;
        last = g;
        if (agreeing < 2) return false;
        icon_ = *g;
        return true;
    })) << log();
    // The icon is mapped with its picture in place: it shows the title's
    // navy band at once.
    ASSERT_TRUE(Eventually([&] {
        auto p = ScreenPixel(icon_.x + icon_.width / 2, icon_.y + icon_.height - 4);
        return p && *p != 0;
    })) << log();
}

void DesktopProgram::MoveToIcon(int dx) {
    xdotool("mousemove " + std::to_string(icon_.x + icon_.width / 2 + dx) + " " +
            std::to_string(icon_.y + 16));
}

unsigned long DesktopProgram::OpenSystemMenu(int dx) {
    // Listed before the click, so that a window absent from this list can be taken for the menu.
    const auto before = VisibleWindows();
    MoveToIcon(dx);
    xdotool("click 1");
    unsigned long menu = 0;
    EXPECT_TRUE(Eventually([&] {
        for (unsigned long w : VisibleWindows())
            if (std::find(before.begin(), before.end(), w) == before.end()) menu = w;
        return menu != 0;
    })) << "no menu opened; "
        << log();
    // Still 0 if nothing opened within the deadline, which is why callers test the result.
    return menu;
}

void DesktopProgram::CloseThroughSystemMenu() {
    ASSERT_NE(OpenSystemMenu(), 0u);
    xdotool("key c Return");  // "&Close" shares its C with "&Config...": Return chooses
    auto code = program_->WaitExit(10000);
    ASSERT_TRUE(code) << "the program did not end; " << log();
    EXPECT_EQ(*code, 0) << log();
    EXPECT_EQ(WindowNamed("Sunaro"), 0u);
}

gdi::Surface DesktopProgram::Snapshot(int width, int height) {
    const std::string reference = work_ + "/snapshot.png";
    auto made = RunProgram(
        SUNARO_PROGRAM,
        {"--snapshot", reference, "--screen", std::to_string(width) + "x" + std::to_string(height)}, work_,
        log_, 60000);
    EXPECT_EQ(made, 0) << log();
    gdi::Surface snapshot;
    EXPECT_TRUE(image::ReadPng(reference, snapshot));
    return snapshot;
}

bool DesktopProgram::ScreenShows(const gdi::Surface& expected, const Geometry& where,
                                 const std::string& name) {
    const std::string shotPath = work_ + "/" + name + ".png";
    gdi::Surface actual;
    // Mapped comes a moment before the picture is seen: look until it agrees.
    Eventually(
        [&] {
            gdi::Surface shot;
            if (!Screenshot(shotPath) || !image::ReadPng(shotPath, shot)) return false;
            // Kept outside the lambda so that the last picture seen is the one compared and saved
            // after the deadline.
            actual = Cut(shot, where);
            return support::Compare(expected, actual).count == 0;
        },
        5000);
    const auto difference = support::Compare(expected, actual);
    if (difference.count == 0) return true;
    // The process id keeps test processes running side by side from overwriting each other's
    // pictures.
    const std::string out = support::GoldenOutputFolder() + "/" + name + "_" + std::to_string(getpid());
    ADD_FAILURE() << name << ": " << difference.count << " pixels differ, the first at " << difference.firstX
                  << "," << difference.firstY << "; see "
                  << support::KeepForLooking(expected, out + ".expected.png") << " and "
                  << support::KeepForLooking(actual, out + ".actual.png");
    return false;
}

}  // namespace desktoptest
