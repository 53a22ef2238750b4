// The real program on a real X server (Xvfb, with no window manager and
// under openbox), walked through with the keyboard alone, as Windows 3.1
// lets a user: the icon's menu by its key and mnemonics, every dialog opened
// from it, each control reached by Tab or its mnemonic, each dialog closed
// by its buttons and by Alt+F4, the help window opened from each dialog and
// closed again. At the end what the keys chose is in the settings file, and
// the program still runs with its one icon.
//
// Each row sends keys to the window that has the keyboard, then waits (with
// a deadline) for what they do. xdotool alone drives the program, so the
// walk holds whichever desktop display shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/desktop_program.h"

namespace desktoptest {
namespace {

constexpr char kConfig[] = "Sunaro's Configuration";
constexpr char kTimer[] = "Configure Automatic Popup Dialog";
constexpr char kColor[] = "Color Configuration";
constexpr char kPath[] = "File Type/Path Configuration";
constexpr char kBrowse[] = "Path Browse";
constexpr char kRecent[] = "Recent Words";
constexpr char kHelp[] = "Help - Sunaro.hlp";
// The About box has no title: it is the one window of the picture's size.
constexpr char kAbout[] = "(About)";
constexpr int kAboutWidth = 271, kAboutHeight = 194;
// How long one row may take: generous, for a loaded machine and the sanitizers.
constexpr int kRowMs = 15000;

// The mapped windows on the screen.
std::vector<std::pair<unsigned long, Geometry>> OnScreen() {
    std::vector<std::pair<unsigned long, Geometry>> out;
    for (unsigned long w : VisibleWindows())
        if (auto g = GeometryOf(w)) out.emplace_back(w, *g);
    return out;
}

bool Shown(const std::string& title) {
    if (title == kAbout) {
        for (const auto& [w, g] : OnScreen())
            if (g.width == kAboutWidth && g.height == kAboutHeight) return true;
        return false;
    }
    std::string pattern = title;  // in the shell's single quotes: any character for a '
    for (char& c : pattern)
        if (c == '\'') c = '.';
    return !VisibleWindows("^" + pattern + "$").empty();
}

enum class Then {
    Shown,   // the window titled `what` is on the screen
    Gone,    // it is not
    Menu,    // the icon's menu stands on the icon
    NoMenu,  // it is gone
    Saved,   // the settings file holds the line `what`
};

struct Row {
    const char* keys;  // xdotool key names; "{menu}" is the key of the icon's menu
    Then then;
    std::string what;
};

void PrintTo(const Row& r, std::ostream* out) {
    *out << "'" << r.keys << "' then " << r.what;
}

// The walk, in order. Where a mnemonic is shared (C for "&Color Config..."
// and "&Cancel", P for "&Popup Timer..." and "&Path Config...", C for the
// menu's "&Close" and "&Config..."), it only moves the focus or the
// highlight, and Return presses. Escape presses the button with id 2, which
// only the browser and the recent words' Close have: the other dialogs'
// Cancel buttons have ids of their own, so Escape leaves them open, as it
// always did.
std::vector<Row> Walk(const std::string& work) {
    return {
        // The icon's menu: arrows move, Escape closes, a letter of one item chooses it.
        {"{menu}", Then::Menu, "the icon's menu"},
        {"Down Down Up Escape", Then::NoMenu, "the icon's menu"},
        {"{menu} h", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        // The About box: Tab keeps to its one button, Return and Space press it.
        {"{menu} a", Then::Shown, kAbout},
        {"Tab Return", Then::Gone, kAbout},
        {"{menu} a", Then::Shown, kAbout},
        {"space", Then::Gone, kAbout},
        // The words shown last: none yet, so Tab goes from the list to Close.
        {"{menu} r", Then::Shown, kRecent},
        {"Tab Return", Then::Gone, kRecent},
        {"{menu} r", Then::Shown, kRecent},
        {"Escape", Then::Gone, kRecent},
        // The configuration dialog; the reading form from the combo box.
        {"{menu} c c Return", Then::Shown, kConfig},
        {"alt+Down Down Down Return Tab Tab Tab Tab Tab Tab space", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        // The popup timer: Tab to its Help, Alt+C cancels, Down picks "10 min", Alt+O keeps it.
        {"alt+p Return", Then::Shown, kTimer},
        {"Tab Tab Tab Tab Tab space", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        {"alt+h", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        {"alt+c", Then::Gone, kTimer},
        {"Return", Then::Shown, kTimer},
        {"Down alt+o", Then::Gone, kTimer},
        {"Return", Then::Shown, kTimer},
        {"alt+F4", Then::Gone, kTimer},
        // The colours: eight tab stops, the five colour buttons among them.
        {"alt+c Return", Then::Shown, kColor},
        {"Tab Tab Tab Tab Tab Tab Tab Tab Return", Then::Gone, kColor},
        {"Return", Then::Shown, kColor},
        {"alt+h", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        {"alt+F4", Then::Gone, kColor},
        {"Return", Then::Shown, kColor},
        {"alt+c", Then::Gone, kColor},
        // The paths and their browser, with the help window open over it.
        {"alt+p Return", Then::Shown, kPath},
        {"Tab Tab Tab Tab space", Then::Shown, kBrowse},
        {"alt+h", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        {"Down Return", Then::Gone, kBrowse},
        {"space", Then::Shown, kBrowse},
        {"Escape", Then::Gone, kBrowse},
        {"space", Then::Shown, kBrowse},
        {"alt+F4", Then::Gone, kBrowse},
        {"Tab Tab space", Then::Shown, kBrowse},
        {"alt+c", Then::Gone, kBrowse},
        {"alt+h", Then::Shown, kHelp},
        {"alt+F4", Then::Gone, kHelp},
        {"alt+o", Then::Gone, kPath},
        {"Return", Then::Shown, kPath},
        {"alt+F4", Then::Gone, kPath},
        {"Return", Then::Shown, kPath},
        {"alt+c", Then::Gone, kPath},
        // OK saves what the keys chose.
        {"alt+o", Then::Gone, kConfig},
        {"", Then::Saved, "CharSet=Romaji"},
        {"", Then::Saved, "Time=10"},
        {"", Then::Saved, "DictPath=" + work},
        // And the configuration dialog's other ways out.
        {"{menu} c c Return", Then::Shown, kConfig},
        {"alt+F4", Then::Gone, kConfig},
        {"{menu} c c Return", Then::Shown, kConfig},
        {"alt+c alt+c Return", Then::Gone, kConfig},
    };
}

class DesktopKeyboardTest : public DesktopProgram, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override { Prepare(SessionOptions{GetParam()}, ""); }

    // The X keyboard focus is on a window of the program.
    bool KeyboardIsOurs() const {
        auto pid = RunCommand("xdotool getwindowfocus getwindowpid 2>/dev/null");
        return pid && std::atoi(pid->c_str()) == program_->pid();
    }

    bool MenuOnIcon() const {
        for (const auto& [w, g] : OnScreen())
            if (g.y + g.height == icon_.y && g.width > 0 && g.x < icon_.x + icon_.width) return true;
        return false;
    }

    bool Holds(const Row& row) const {
        switch (row.then) {
            case Then::Shown:
                return Shown(row.what);
            case Then::Gone:
                return !Shown(row.what);
            case Then::Menu:
                return MenuOnIcon();
            case Then::NoMenu:
                return !MenuOnIcon();
            case Then::Saved:
                return ("\n" + FileText(work_ + "/windir/sunaro.ini")).find("\n" + row.what + "\n") !=
                       std::string::npos;
        }
        return false;
    }
};

TEST_P(DesktopKeyboardTest, EveryMenuAndDialogByTheKeyboardAlone) {
    ASSERT_NO_FATAL_FAILURE(StartOnDesktop());
    const unsigned long icon = WindowNamed("Sunaro");
    // The desktop hands the icon the keyboard, as a click would; the program
    // takes it from nobody by itself.
    const bool managed = GetParam() != Desktop::Bare;
    const std::string give = (managed ? "xdotool windowactivate " : "xdotool windowfocus ") +
                             std::to_string(icon) + " 2>/dev/null";
    auto giveIconTheKeyboard = [&] {
        return Eventually([&] { return RunCommand(give) && KeyboardIsOurs(); });
    };
    ASSERT_TRUE(giveIconTheKeyboard()) << log();
    // Openbox keeps Alt+Space for its own window menu; Alt+- is the system
    // menu's other key.
    const std::string menuKey = managed ? "alt+minus" : "alt+space";

    for (const Row& row : Walk(work_)) {
        SCOPED_TRACE(::testing::PrintToString(row));
        std::string keys = row.keys;
        if (auto at = keys.find("{menu}"); at != std::string::npos) {
            keys.replace(at, 6, menuKey);
            // With its last window gone the program hands the icon the
            // keyboard, but under a window manager the manager decides, and
            // openbox at times gives it to no window. Its user would click
            // the icon.
            if (managed) {
                ASSERT_TRUE(giveIconTheKeyboard()) << log();
            }
        }
        if (!keys.empty()) {
            ASSERT_TRUE(Eventually([&] { return KeyboardIsOurs(); }, kRowMs))
                << "the keyboard left the program; " << log();
            ASSERT_TRUE(RunCommand("xdotool key --delay 30 " + keys));
        }
        ASSERT_TRUE(Eventually([&] { return Holds(row); }, kRowMs))
            << "the screen is in " << work_ << "/screen.png; " << log()
            << (Screenshot(work_ + "/screen.png") ? "" : "(no screenshot)");
    }
    EXPECT_TRUE(program_->running()) << log();
    EXPECT_EQ(VisibleWindows("^Sunaro$").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopKeyboardTest, ::testing::Values(Desktop::Bare, Desktop::Openbox),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace desktoptest
