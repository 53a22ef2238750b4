// The executable: picks the display (the X11 desktop, or a headless
// screen for --snapshot), makes the program's resources known and runs
// WinMain. The snapshot presses the right button on the icon as a user
// would, saves the screen with the popup on it, and quits through "&Quit".
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/autostart.h"
#include "app/instance_check.h"
#include "app/launch_options.h"
#include "app/main_window.h"
#include "app/test_clock.h"
#include "datafiles/data_folders.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/x11/x11_display.h"
#include "platform/kernel/atomic_file.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/private_folder.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

const HINSTANCE kInstance(1);

int RunSnapshot(const LaunchOptions& options) {
    // A picture taken changes nothing the user keeps.
    recentWordsKept = 0;
    // The script's clock starts at the system's, as the desktop's does: the
    // seed, and so the word shown, differs from one start to the next (its
    // low bits are what the seed takes; the script's times never wrap).
    const DWORD start = TestClockStart(GetCurrentTime() & 0x00FFFFFFu);
    kernel::ManualClock clock(start);
    kernel::ScopedClock useClock(clock);
    display::HeadlessDisplay screen(display::Size{options.screenWidth, options.screenHeight}, &clock);
    user::SetDisplay(&screen);

    POINT icon;
    bool saved = false;
    bool opened = false;
    std::string why = "cannot be written: the program ended before the picture was taken";
    screen.at(start + 100, [&] {
        RECT r;
        GetWindowRect(mainWindow, &r);
        icon = POINT{r.left + 16, r.top + 16};
        screen.press(icon.x, icon.y, display::Button::Right);
    });
    screen.at(start + 200, [&] {
        opened = popupWindow && IsWindow(popupWindow);
        saved = screen.saveScreenshot(options.snapshotPath, &why);
    });
    screen.at(start + 300, [&] { screen.release(icon.x, icon.y, display::Button::Right); });
    screen.at(start + 400, [&] { PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0); });

    int code = WinMain(kInstance, 0, nullptr, SW_SHOWNORMAL);
    user::SetDisplay(nullptr);
    if (!saved) {
        std::fprintf(stderr, "sunaro: %s %s\n", options.snapshotPath.c_str(), why.c_str());
        return 1;
    }
    if (!opened) {
        std::fprintf(stderr, "sunaro: no popup opened (see above); %s shows the icon alone\n",
                     options.snapshotPath.c_str());
        return 1;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything reads them: the path browser moves the current folder
    // later, and a relative folder would move with it.
    kernel::MakeFolderVariablesAbsolute();
    LaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "sunaro: %s (try sunaro --help)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("sunaro %s\n", SUNARO_VERSION);
        return 0;
    }

    // A write past the file-size limit (the snapshot's picture too) fails and is told, never ends the
    // program.
    kernel::IgnoreFileSizeSignal();
    if (!options.autostart.empty()) return RunAutostartCommand(options.autostart == "on");
    // A snapshot draws on a screen of its own and never meets a running desktop instance.
    if (options.snapshotPath.empty() &&
        AnotherInstanceRuns(display::CanonicalDisplayName(std::getenv("DISPLAY"))))
        return 0;

    resources::RegisterProgramResources();
    RememberStartFolder(options.startFolder.c_str());
    if (!options.snapshotPath.empty()) return RunSnapshot(options);

    display::X11Options desktopOptions;
    if (!ChooseScale(options, std::getenv("SUNARO_SCALE"), desktopOptions.scale, error)) {
        std::fprintf(stderr, "sunaro: %s\n", error.c_str());
        return 2;
    }
    desktopOptions.clockSpeed = TestClockSpeed();
    FastClock fastClock(desktopOptions.clockSpeed);
    std::optional<kernel::ScopedClock> useFastClock;
    if (desktopOptions.clockSpeed > 1) useFastClock.emplace(fastClock);
    std::unique_ptr<display::Display> desktop = display::CreateX11Display(&error, desktopOptions);
    if (!desktop) {
        std::fprintf(stderr, "sunaro: %s; --snapshot FILE.png draws a popup into a picture instead\n",
                     error.c_str());
        return 1;
    }
    user::SetDisplay(desktop.get());
    int code = WinMain(kInstance, 0, nullptr, SW_SHOWNORMAL);
    user::SetDisplay(nullptr);
    // The windows went with the server, which ended the program as a closed
    // main window does; that is a failure, not a quit.
    if (auto why = desktop->lost()) {
        std::fprintf(stderr, "sunaro: %s\n", why->c_str());
        return 1;
    }
    return code;
}
