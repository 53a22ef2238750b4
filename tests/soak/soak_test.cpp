// Long use in a short time: the whole program on the headless screen opening
// and closing popups round after round (a held right button, and the timer's
// own popups dismissed by a click, a right click or Escape), and running the
// configuration dialog with its three sub-dialogs by the keyboard over and
// over. After a warm-up, every live count (GDI objects, DCs, windows, timers,
// menus, memory blocks) must come back to its value and the resident memory
// must not grow.
//
// Rounds: SUNARO_SOAK_POPUPS (default 2,000; the full soak is 100,000) and
// SUNARO_SOAK_DIALOGS (default 50; the full soak is 1,000).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/program_run.h"
#include "platform/user/user.h"
#include "popup/popup.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"

namespace {

using app_test::LiveCounts;
using app_test::ProgramRun;

long RoundsFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    long n = std::strtol(text, nullptr, 10);
    return n > 0 ? n : fallback;
}

// Resident memory in kilobytes.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Figures {
    LiveCounts warm, end;
    long warmKb = 0, endKb = 0;
    long opened = 0;
};

void Report(const char* what, long rounds, const Figures& f) {
    std::printf(
        "%s: %ld rounds, %ld popups or dialogs seen open\n  live after warm-up %s\n  live at the end    %s\n"
        "  resident memory %ld kB after warm-up, %ld kB at the end\n",
        what, rounds, f.opened, ::testing::PrintToString(f.warm).c_str(),
        ::testing::PrintToString(f.end).c_str(), f.warmKb, f.endKb);
}

// The resident memory may move by a few pages (the allocator's own
// bookkeeping); growth per round would show as far more.
constexpr long kResidentSlackKb = 256;
// AddressSanitizer keeps freed memory in quarantine, so the resident memory
// grows there by design; LeakSanitizer looks after leaks in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryCounts = false;
#else
constexpr bool kResidentMemoryCounts = true;
#endif

// One step after another on the manual clock: each step says how long to
// wait before the next; a step that returns 0 ends the chain.
class Chain {
public:
    Chain(ProgramRun& run, std::function<DWORD()> step) : run_(run), step_(std::move(step)) {}
    void Start(DWORD at) { Schedule(at); }

private:
    void Schedule(DWORD at) {
        run_.At(at, [this, at] {
            DWORD wait = step_();
            if (wait) Schedule(at + wait);
        });
    }
    ProgramRun& run_;
    std::function<DWORD()> step_;
};

TEST(Soak, PopupsOpenedAndClosedLeaveNothingBehind) {
    const long rounds = RoundsFromEnvironment("SUNARO_SOAK_POPUPS", 2000);
    // Long enough for the allocator and the glyph cache to settle.
    const long warmUp = rounds / 10 > 1000 ? rounds / 10 : 1000;
    ProgramRun run;
    std::filesystem::remove(run.workFolder() + "/sunaro.snr");
    std::filesystem::copy_file(SUNARO_BUILD_DATA "/sunaro.snr", run.workFolder() + "/sunaro.snr");
    run.SetIni("PopupSetup", "Time", "1");

    Figures f;
    long round = 0;
    int phase = 0;
    auto step = [&]() -> DWORD {
        const long r = round;
        if (r == warmUp && phase == 0) {
            f.warm = LiveCounts::Now();
            f.warmKb = ResidentKilobytes();
        }
        if (r >= warmUp + rounds) {
            f.end = LiveCounts::Now();
            f.endKb = ResidentKilobytes();
            PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0);
            return 0;
        }
        const bool byTimer = r % 2 == 1;
        if (!byTimer) {
            // A held right button: press, look, release.
            switch (phase++) {
                case 0:
                    run.PressIcon();
                    return 10;
                case 1:
                    f.opened += ProgramRun::OpenPopupWindow() ? 1 : 0;
                    run.ReleaseIcon();
                    return 10;
                default:
                    phase = 0;
                    ++round;
                    return 10;
            }
        }
        switch (phase++) {
            case 0: {
                // The minute ends at the next tick.
                timerSeconds = 60;
                timerMinutes = 0;
                return 1000 - GetCurrentTime() % 1000 + 10;
            }
            case 1: {
                HWND popup = ProgramRun::OpenPopupWindow();
                if (!popup) return 10;
                ++f.opened;
                POINT p = ProgramRun::ClientPoint(popup, 40, 40);
                switch ((r / 2) % 3) {
                    case 0:
                        run.Screen().click(p.x, p.y);
                        break;
                    case 1:
                        run.Screen().click(p.x, p.y, display::Button::Right);
                        break;
                    default:
                        PostMessage(popup, WM_CHAR, 27, 0);
                        break;
                }
                return 10;
            }
            default:
                phase = 0;
                ++round;
                return 10;
        }
    };
    Chain chain(run, step);
    chain.Start(1000);
    EXPECT_EQ(run.Run(app_test::kFarFuture), 0);
    Report("popup soak", rounds, f);
    EXPECT_EQ(f.opened, warmUp + rounds);
    EXPECT_EQ(f.end, f.warm);
    if (kResidentMemoryCounts) {
        EXPECT_LE(f.endKb - f.warmKb, kResidentSlackKb);
    }
}

TEST(Soak, ConfigurationDialogsRunOverAndOver) {
    const long rounds = RoundsFromEnvironment("SUNARO_SOAK_DIALOGS", 50);
    const long warmUp = rounds / 10 > 5 ? rounds / 10 : 5;
    ProgramRun run;
    Figures f;
    long round = 0;
    int phase = 0;
    auto key = [&](unsigned vk, char c) {
        run.Screen().key(vk, static_cast<unsigned char>(c), display::kAlt);
    };
    // A mnemonic two buttons share only moves the focus; Enter presses.
    auto shared = [&](unsigned vk, char c) {
        key(vk, c);
        run.Screen().key(VK_RETURN, '\r');
    };
    auto frontTitle = [] {
        char title[64] = "";
        GetWindowText(GetActiveWindow(), title, sizeof title);
        return std::string(title);
    };
    bool wrongWindow = false;
    auto expectFront = [&](const char* title) {
        if (frontTitle() != title) {
            ADD_FAILURE() << "round " << round << ": '" << frontTitle() << "' in front, not '" << title
                          << "'";
            wrongWindow = true;
        }
    };
    auto step = [&]() -> DWORD {
        if (wrongWindow) {
            PostQuitMessage(3);
            return 0;
        }
        switch (phase++) {
            case 0:
                if (round == warmUp) {
                    f.warm = LiveCounts::Now();
                    f.warmKb = ResidentKilobytes();
                }
                if (round >= warmUp + rounds) {
                    f.end = LiveCounts::Now();
                    f.endKb = ResidentKilobytes();
                    PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0);
                    return 0;
                }
                PostMessage(mainWindow, WM_SYSCOMMAND, kConfigCommand, 0);
                return 10;
            case 1:
                expectFront("Sunaro's Configuration");
                shared('P', 'p');  // "&Popup Timer...", the next 'p' after the combo box
                return 10;
            case 2:
                expectFront("Configure Automatic Popup Dialog");
                ++f.opened;
                key('C', 'c');  // "&Cancel"
                return 10;
            case 3:
                expectFront("Sunaro's Configuration");
                shared('C', 'c');  // "&Color Config...", the next 'c' after "&Popup Timer..."
                return 10;
            case 4:
                ++f.opened;
                key('C', 'c');  // the colour dialog's "&Cancel"
                return 10;
            case 5:
                expectFront("Sunaro's Configuration");
                shared('P', 'p');  // "&Path Config...", the next 'p' after "&Color Config..."
                return 10;
            case 6:
                ++f.opened;
                key('C', 'c');  // the path dialog's "&Cancel"
                return 10;
            case 7:
                expectFront("Sunaro's Configuration");
                run.Screen().key(VK_TAB, '\t');  // on to "&OK"
                return 10;
            default:
                // Enter on "&OK": the configuration is stored and the dialog ends.
                run.Screen().key(VK_RETURN, '\r');
                phase = 0;
                ++round;
                return 10;
        }
    };
    Chain chain(run, step);
    chain.Start(1000);
    EXPECT_EQ(run.Run(app_test::kFarFuture), 0);
    Report("dialog soak", rounds, f);
    EXPECT_EQ(f.opened, 3 * (warmUp + rounds));
    EXPECT_EQ(f.end, f.warm);
    if (kResidentMemoryCounts) {
        EXPECT_LE(f.endKb - f.warmKb, kResidentSlackKb);
    }
}

}  // namespace
