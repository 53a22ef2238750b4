/*
 * Runs WinMain inside the test process against a headless display, a settable clock and a scratch
 * folder. Building a ProgramRun points the environment and the current folder at that scratch
 * folder and resets the window layer and the program's globals; the test then edits the files and
 * queues timed actions, and Run starts the clock at zero and enters WinMain. Environment, current
 * folder and globals belong to the whole process, so the newest ProgramRun has them, and nested
 * ones must be destroyed in reverse order, as locals are.
 */
#include "app/program_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/main_window.h"
#include "datafiles/data_folders.h"
#include "dialogs/area_picker.h"
#include "dialogs/color_dialog.h"
#include "dialogs/path_dialogs.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/entry_record.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/crt_random.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/profile.h"
#include "platform/user/user.h"
#include "platform/user/user_driver.h"
#include "popup/popup.h"
#include "popup_timer/popup_timer.h"
#include "program_globals/program_globals.h"
#include "recent_words/recent_words.h"
#include "render/glyph_cache.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "settings/settings.h"
#include "support/remembered.h"

namespace app_test {

namespace fs = std::filesystem;

namespace {

const HINSTANCE kInstance(1);
const std::string kSample = std::string(SUNARO_SHARED_DATA) + "/dictionary/sample.snr";

// An empty SUNARO_WINDIR counts as unset. The constructor calls this before it overwrites that
// variable, so a ProgramRun made while another lives gets its folder inside the other's windows
// folder. mkdtemp replaces the six X's in place, hence the writable data().
std::string MakeTemporaryFolder() {
    const char* base = getenv("SUNARO_WINDIR");
    fs::path parent = base && *base ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(parent);
    std::string pattern = (parent / "runXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder under " + parent.string());
    return pattern;
}

// The program's globals as a fresh process has them.
void ResetProgramState() {
    // Runs share one process, so a global that WinMain changes and this list omits would carry
    // over into the next test.
    appInstance = HINSTANCE{};
    mainWindow = HWND{};
    helpPath[0] = '\0';
    popupWindow = HWND{};
    rightButtonHeld = 0;
    popupOpen = 0;
    backBitmap = HBITMAP{};
    innerBitmap = HBITMAP{};
    timerSeconds = 0;
    timerMinutes = 0;
    intervalChoice = 0;
    lineCount = kAssumedLineCount;
    lineMixValue = 0;
    lineBuffer[0] = '\0';
    currentEntry = EntryRecord{};
    Settings = SettingsRecord{};
    SettingsDraft = SettingsRecord{};
    JoyoFlag = 1;
    FontFolder[0] = '\0';
    areaPicker = AreaPickerState{-1, -1, 0, 0};
    currentColorButton = -1;
    std::snprintf(browsePattern, sizeof browsePattern, "*.TXT");
    browseWorkingPattern[0] = '\0';
    browseSelection[0] = '\0';
    browseDirectory[0] = '\0';
    recentWords.count = 0;
    recentWordsChanged = 0;
    recentWordsChangedAt = 0;
    recentWordsKept = 1;
    ResetGlyphCache();
    // 1 is the seed the C standard gives a program that never calls srand.
    crt::srand(1);
}

}  // namespace

// The values are matched to the fields by position, so their order must follow the declaration.
LiveCounts LiveCounts::Now() {
    return LiveCounts{gdi::LiveObjectCount(), gdi::LiveDCCount(),    user::LiveWindowCount(),
                      user::LiveTimerCount(), user::LiveMenuCount(), kernel::LiveGlobalBlocks()};
}

std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << "{gdi objects " << c.gdiObjects << ", DCs " << c.dcs << ", windows " << c.windows
               << ", timers " << c.timers << ", menus " << c.menus << ", memory blocks " << c.memoryBlocks
               << "}";
}

// Lines count from 1; 0 or a number past the end throws. getline drops the newline, so it is put
// back to make the result a complete one-line dictionary.
std::string SampleLine(int number) {
    std::ifstream in(kSample, std::ios::binary);
    std::string line;
    for (int i = 1; std::getline(in, line); ++i) {
        if (i == number) return line + "\n";
    }
    throw std::runtime_error("the sample dictionary has no line " + std::to_string(number));
}

ProgramRun::ProgramRun(display::Size screen) {
    savedCwd_ = fs::current_path().string();
    // An unset variable leaves its string empty, which the destructor takes as the sign to unset
    // it again.
    if (const char* w = getenv("SUNARO_WINDIR")) savedWindir_ = w;
    if (const char* s = getenv("XDG_STATE_HOME")) savedStateHome_ = s;
    work_ = MakeTemporaryFolder();
    UseStateHome(work_ + "/state");
    windir_ = work_ + "/windows";
    fs::create_directories(windir_);
    // The program keeps settings only in a folder no one else can write, whatever the umask.
    fs::permissions(windir_, fs::perms::owner_all);
    setenv("SUNARO_WINDIR", windir_.c_str(), 1);
    fs::current_path(work_);
    RememberStartFolder(nullptr);  // as the executable does before WinMain
    fs::copy_file(kSample, work_ + "/sunaro.snr");
    // A link, so RemoveGlyphFile deletes only the link and the build's font file stays for other
    // runs.
    fs::create_symlink(std::string(SUNARO_BUILD_DATA) + "/lujis16.fnt", work_ + "/lujis16.fnt");

    useClock_ = std::make_unique<kernel::ScopedClock>(clock_);
    // The display keeps to the same clock that the program reads, so queued actions and the
    // program's timers agree on the time.
    display_ = std::make_unique<display::HeadlessDisplay>(screen, &clock_);
    user::ResetWindowLayer();
    support::ForgetRememberedPlaces();
    user::SetDisplay(display_.get());
    resources::RegisterProgramResources();
    ResetProgramState();
}

ProgramRun::~ProgramRun() {
    // The window layer lets go of the display before the display is destroyed, and the display
    // goes before the clock override.
    user::ResetWindowLayer();
    user::SetDisplay(nullptr);
    ResetGlyphCache();
    display_.reset();
    useClock_.reset();
    std::error_code ignored;
    // Leaves the scratch folder before it is deleted. The error_code overloads keep a failed
    // cleanup from throwing out of the destructor.
    fs::current_path(savedCwd_, ignored);
    ForgetStartFolder();
    if (savedWindir_.empty()) {
        unsetenv("SUNARO_WINDIR");
    } else {
        setenv("SUNARO_WINDIR", savedWindir_.c_str(), 1);
    }
    savedStateHome_.empty() ? unsetenv("XDG_STATE_HOME")
                            : setenv("XDG_STATE_HOME", savedStateHome_.c_str(), 1);
    fs::remove_all(work_, ignored);
}

void ProgramRun::UseStateHome(const std::string& folder) {
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
}

void ProgramRun::UseDictionary(const std::string& eucText) {
    // The bytes are written unconverted, so the caller passes EUC. The temporary stream closes at
    // the end of the statement, so the file is complete on return.
    std::ofstream(work_ + "/sunaro.snr", std::ios::binary | std::ios::trunc) << eucText;
}

void ProgramRun::UseSampleLine(int number) {
    UseDictionary(SampleLine(number));
}

void ProgramRun::RemoveDictionary() {
    fs::remove(work_ + "/sunaro.snr");
}

void ProgramRun::RemoveGlyphFile() {
    fs::remove(work_ + "/lujis16.fnt");
}

void ProgramRun::SetIni(const char* section, const char* key, const char* value) {
    // Done once per run: a second pass would write the defaults over the value an earlier SetIni
    // stored.
    if (!iniWritten_) {
        // What a first start writes.
        SetDefaultSettings();
        WriteSettings(kIniFileName);
        // Cleared again so that the values WinMain works with must come from the file, not from
        // this call.
        Settings = SettingsRecord{};
        iniWritten_ = true;
    }
    WritePrivateProfileString(section, key, value, kIniFileName);
}

std::string ProgramRun::IniValue(const char* section, const char* key) const {
    char value[160];
    GetPrivateProfileString(section, key, "(missing)", value, sizeof value, kIniFileName);
    return value;
}

// Times are milliseconds on the run's clock, counted from the zero Run sets. Whatever the action
// captures by reference must live until Run returns.
void ProgramRun::At(DWORD time, std::function<void()> action) {
    display_->at(time, std::move(action));
}

int ProgramRun::Run(DWORD quitAt) {
    // mainWindow is read when the action fires, since WinMain has not created the window yet.
    At(quitAt, [] { PostMessage(mainWindow, WM_COMMAND, kQuitCommand, 0); });
    // A fallback for a program that ignores the quit command: with Run(800) the command goes at
    // 800 and this at 5800, and its 99 sets such a run apart from a normal exit with 0.
    At(quitAt + 5000, [] { PostQuitMessage(99); });
    clock_.set(0);
    return WinMain(kInstance, HINSTANCE{}, nullptr, SW_SHOWNORMAL);
}

POINT ProgramRun::IconCentre() const {
    RECT r = WindowRectOf(mainWindow);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ProgramRun::PressIcon(display::Button b) {
    POINT c = IconCentre();
    display_->press(c.x, c.y, b);
}

void ProgramRun::ReleaseIcon(display::Button b) {
    POINT c = IconCentre();
    display_->release(c.x, c.y, b);
}

void ProgramRun::ClickControl(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    // Recorded as a failure, not thrown, because this usually runs from a queued action, inside
    // WinMain.
    if (!control) {
        char title[64] = "";
        GetWindowText(dialog, title, sizeof title);
        ADD_FAILURE() << "no control " << id << " in '" << title << "' at " << GetCurrentTime();
        return;
    }
    RECT r;
    GetClientRect(control, &r);
    POINT p = ClientPoint(control, r.right / 2, r.bottom / 2);
    display_->click(p.x, p.y);
}

HWND ProgramRun::OpenPopupWindow() {
    // A null result does not prove that no popup is on the screen: popupWindow can be cleared
    // while the window lives on, as when a timer interval ends during a press. A test of that case
    // must keep the handle it got earlier.
    return popupOpen && IsWindow(popupWindow) ? popupWindow : HWND{};
}

RECT ProgramRun::WindowRectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

POINT ProgramRun::ClientPoint(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

}  // namespace app_test
