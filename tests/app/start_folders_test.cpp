// The folders the program keeps are fixed when it starts: a settings folder
// named by a relative SUNARO_WINDIR or HOME is the one under the folder the
// program started in, even after the path browser has moved the current
// folder elsewhere, as it does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/program_run.h"
#include "platform/kernel/private_folder.h"
#include "platform/user/dialog.h"
#include "platform/user/lparam_pointer.h"
#include "platform/user/user.h"
#include "program_globals/program_globals.h"
#include "resources/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using app_test::ProgramRun;

// Sets a variable (nullptr: unsets it) for one case, and puts it back after.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Double-clicks the entry of the browser's list with this text.
void DoubleClickEntry(ProgramRun& run, HWND browser, const char* entry) {
    HWND list = GetDlgItem(browser, kBrowseEntryList);
    LRESULT at = SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), PointerToLParam(entry));
    ASSERT_GE(at, 0) << entry;
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(at), 0);
    RECT row;
    ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(at), PointerToLParam(&row)), LB_OKAY);
    POINT p = ProgramRun::ClientPoint(list, row.left + 5, (row.top + row.bottom) / 2);
    run.Screen().doubleClick(p.x, p.y);
}

TEST(StartFolders, RelativeSettingsFolderStaysWhereTheProgramStarted) {
    const struct {
        const char* windir;  // SUNARO_WINDIR; nullptr: unset
        const char* home;
        const char* settings;  // where sunaro.ini belongs, under the start folder
    } cases[] = {
        {"cfg", nullptr, "cfg/sunaro.ini"},
        {"./cfg/", nullptr, "cfg/sunaro.ini"},
        {nullptr, "home", "home/.config/sunaro/sunaro.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        ProgramRun run;
        const std::string start = run.workFolder();
        fs::create_directories(start + "/words");
        Variable windir("SUNARO_WINDIR", c.windir);
        Variable config("XDG_CONFIG_HOME", nullptr);
        Variable home("HOME", c.home);
        kernel::MakeFolderVariablesAbsolute();  // as the executable does first thing

        std::string browsedTo;
        run.At(300, [] { PostMessage(mainWindow, WM_SYSCOMMAND, kConfigCommand, 0); });
        run.At(400, [&] { run.ClickControl(GetActiveWindow(), kConfigPathButton); });
        run.At(500, [&] { run.ClickControl(GetActiveWindow(), kProgramBrowseButton); });
        run.At(600, [&] { DoubleClickEntry(run, GetActiveWindow(), "[words]"); });
        run.At(700, [&] {
            char here[4096] = "";
            browsedTo = getcwd(here, sizeof here) ? here : "";
            run.ClickControl(GetActiveWindow(), IDOK);  // Select
        });
        run.At(800, [&] { run.ClickControl(GetActiveWindow(), kPathOkButton); });
        run.At(900, [&] { run.ClickControl(GetActiveWindow(), kOkButton); });  // saves the settings
        EXPECT_EQ(run.Run(1000), 0);

        EXPECT_EQ(browsedTo, start + "/words") << "the browser no longer moves the current folder";
        EXPECT_NE(FileText(start + "/" + c.settings).find("DictPath=" + start + "/words"), std::string::npos);
        EXPECT_FALSE(fs::exists(start + "/words/" + c.settings)) << "written where the browser went";
    }
}

}  // namespace
