// The whole program as a user meets it on a real X server: a fixture that
// makes a working folder (a one-line dictionary, so the entry is known, and
// the build's glyph file), a Windows directory with the settings asked for,
// the X session (bare, openbox, openbox with a panel), and starts the program
// there; with helpers that drive it with xdotool and look at the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/program_process.h"
#include "desktop/x_session.h"
#include "platform/gdi/surface.h"

namespace desktoptest {

// 日本 [にほん] /(n) Japan/the land of the rising sun/ in EUC-JP.
inline constexpr char kEntry[] =
    "\xC6\xFC\xCB\xDC [\xA4\xCB\xA4\xDB\xA4\xF3] /(n) Japan/the land of the rising sun/\n";
// The popup's outer size for it: 48 + the longest gloss in the system font
// + 20 wide; 112 + 20 per gloss high.
int PopupWidth();
inline constexpr int kPopupHeight = 112 + 2 * 20;
inline constexpr char kPopupTitle[] = "Sunaro = Mivel";

// The part `r` of a picture.
gdi::Surface Cut(const gdi::Surface& from, const Geometry& r);
// Each pixel as a square of scale x scale.
gdi::Surface Magnified(const gdi::Surface& from, int scale);

class DesktopProgram : public ::testing::Test {
protected:
    // `settings` is the text of sunaro.ini ("" for none).
    void Prepare(const SessionOptions& session, const std::string& settings);
    void TearDown() override;

    std::string log() const;
    void xdotool(const std::string& args);
    // Starts the program with `args` and waits for its icon to settle.
    void StartOnDesktop(const std::vector<std::string>& args = {});
    // To the icon's middle, or `dx` pixels right of it (two clicks at one
    // place within the double-click time are a double click).
    void MoveToIcon(int dx = 0);
    // A left click on the icon; the menu's new window, 0 when none came.
    unsigned long OpenSystemMenu(int dx = 0);
    // The system menu's Close by its mnemonic, then the exit code 0.
    void CloseThroughSystemMenu();
    // The program's own headless picture of the popup on a screen of this
    // size (--snapshot), the reference for what the desktop shows.
    gdi::Surface Snapshot(int width, int height);
    // Waits until the screen's part `where` is `expected`; false with the
    // pictures written beside the golden images when it never is.
    bool ScreenShows(const gdi::Surface& expected, const Geometry& where, const std::string& name);

    std::string work_;
    std::string log_;
    Geometry icon_;
    std::unique_ptr<XSession> session_;
    std::unique_ptr<ProgramProcess> program_;
};

}  // namespace desktoptest
