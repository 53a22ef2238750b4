// The whole program, WinMain included, run on the headless display with the
// manual clock, the way a user would meet it: a fresh working folder holding
// the dictionary "sunaro.snr" and the glyph file, a fresh Windows directory
// for "sunaro.ini" and state folder for the words shown last, and a script
// of timed input and looks at the screen. The program's own globals are put
// back to a fresh start's values first, so every run starts as a new
// process would.
//
// Times in a script are milliseconds of the manual clock, which reads 0 when
// WinMain starts; timer 1 is set then, so its tick n comes at n * 1000.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/display/headless/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/wintypes.h"

namespace app_test {

// The objects a leak would leave behind.
struct LiveCounts {
    int gdiObjects = 0;
    int dcs = 0;
    std::size_t windows = 0;
    std::size_t timers = 0;
    std::size_t menus = 0;
    std::size_t memoryBlocks = 0;

    static LiveCounts Now();
    bool operator==(const LiveCounts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LiveCounts& c);

// A quit time for scripts that end the program themselves: far off, yet
// close enough that the script still sees it as ahead (clock times compare
// as signed 32-bit differences).
inline constexpr DWORD kFarFuture = 0x40000000u;

class ProgramRun {
public:
    explicit ProgramRun(display::Size screen = display::Size{640, 480});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The dictionary: the repository's 41-line sample (the default), lines
    // of EUC-JP text, or one line of the sample by its number (from 1).
    void UseDictionary(const std::string& eucText);
    void UseSampleLine(int number);
    void RemoveDictionary();
    // The folder XDG_STATE_HOME names for the run (the words shown last are
    // kept below it); a fresh one of the run's own unless told.
    void UseStateHome(const std::string& folder);
    void RemoveGlyphFile();

    // A settings file holding a first start's values, then `value` for the
    // key. Call before Run; without any, the program makes a fresh file.
    void SetIni(const char* section, const char* key, const char* value);
    std::string IniValue(const char* section, const char* key) const;

    // Script entries at absolute clock times.
    void At(DWORD time, std::function<void()> action);
    display::HeadlessDisplay& Screen() { return *display_; }

    // Runs WinMain until the program ends; the script's last step is "&Quit"
    // at `quitAt` (and if the program is still running a little later, a
    // quit message that ends every loop, so a failed step never hangs a
    // test). Returns WinMain's exit code.
    int Run(DWORD quitAt);

    // ---- for script steps ----
    POINT IconCentre() const;
    void PressIcon(display::Button b = display::Button::Right);
    void ReleaseIcon(display::Button b = display::Button::Right);
    // Clicks the middle of a dialog's control (a failure when it has none).
    void ClickControl(HWND dialog, int id);
    // The open popup, 0 when there is none.
    static HWND OpenPopupWindow();
    static RECT WindowRectOf(HWND window);
    // The point of a window's client area on the screen.
    static POINT ClientPoint(HWND window, int x, int y);
    gdi::Surface Shot() const { return display_->screenshot(); }
    kernel::ManualClock& clock() { return clock_; }

    const std::string& workFolder() const { return work_; }
    const std::string& windowsFolder() const { return windir_; }

private:
    std::string savedCwd_;
    std::string savedWindir_;
    std::string savedStateHome_;
    std::string work_;
    std::string windir_;
    kernel::ManualClock clock_{0};
    std::unique_ptr<kernel::ScopedClock> useClock_;
    std::unique_ptr<display::HeadlessDisplay> display_;
    bool iniWritten_ = false;
};

// The EUC-JP text of one line (from 1) of the repository's sample dictionary,
// with its line end.
std::string SampleLine(int number);

}  // namespace app_test
