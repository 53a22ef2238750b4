// Starting the program where no desktop can be reached: one line on
// standard error that names the display and the reason, exit status 1, at
// once; and the scale's own errors.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/program_process.h"
#include "desktop/x_session.h"

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// One way to be turned away, with the exit code and message it must give. When refusingServer is
// set, display is ignored and the started server's name takes its place; otherwise a null display
// means DISPLAY is unset.
struct Refusal {
    const char* name;
    const char* display;  // DISPLAY for the program
    bool refusingServer;  // an Xvfb that wants a cookie the program lacks
    std::vector<const char*> args;
    const char* scaleSetting;  // SUNARO_SCALE, or none
    int code;
    // A fragment looked for within the last line of output, not the whole line.
    const char* says;
};

void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class DesktopStartTest : public ::testing::TestWithParam<Refusal> {
protected:
    void SetUp() override {
        char folder[] = "/tmp/sunaro-start-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        work_ = folder;
        setenv("SUNARO_WINDIR", work_.c_str(), 1);
    }
    void TearDown() override {
        // The guard matters: kill with -1 would signal every process the user may signal, and -1
        // is both the initial value and what a failed fork leaves.
        if (server_ > 0) {
            kill(server_, SIGTERM);
            server_ = -1;
        }
        if (!HasFailure()) fs::remove_all(work_);
    }
    // An Xvfb that accepts only the holders of a cookie; its display name.
    std::string StartRefusingServer() {
        const std::string auth = work_ + "/cookie";
        // The command needs a shell, which runs mcookie and puts its output in as the key.
        if (!RunCommand("xauth -f '" + auth + "' add :0 . $(mcookie)")) return {};
        // Xvfb picks a free display itself and writes its number and a newline to this pipe, so
        // reading it also waits for the server: "99" and a newline become ":99".
        int fds[2];
        if (pipe(fds) != 0) return {};
        server_ = fork();
        if (server_ == 0) {
            close(fds[0]);
            // The write end stays open across the exec, and its descriptor number is what
            // -displayfd receives.
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(fds[1]).c_str(), "-auth", auth.c_str(),
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only if the exec fails. It ends the child at once, so that no second copy of
            // the test runs on.
            _exit(127);
        }
        // With the parent's copy left open, the read below would never see the end of the pipe if
        // Xvfb died, and the test would hang. As it is, a dead server gives an empty name.
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        return number.empty() ? std::string() : ":" + number;
    }

    std::string work_;
    pid_t server_ = -1;
};

TEST_P(DesktopStartTest, SaysWhyInOneLineAndEndsAtOnce) {
    const Refusal& r = GetParam();
    std::string display = r.display ? r.display : "";
    if (r.refusingServer) {
        if (!HaveProgram("Xvfb") || !HaveProgram("xauth") || !HaveProgram("mcookie"))
            GTEST_SKIP() << "Xvfb, xauth or mcookie is not installed";
        display = StartRefusingServer();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        // Points the program at a cookie file that is never created, so the user's own cookies
        // cannot be offered to the server.
        setenv("XAUTHORITY", (work_ + "/no-cookies-here").c_str(), 1);
    }
    if (display.empty())
        unsetenv("DISPLAY");
    else
        setenv("DISPLAY", display.c_str(), 1);
    // Otherwise the tester's own Wayland session could show through, and the NoDisplayAtAll row
    // needs both variables absent.
    unsetenv("WAYLAND_DISPLAY");
    if (r.scaleSetting)
        setenv("SUNARO_SCALE", r.scaleSetting, 1);
    else
        unsetenv("SUNARO_SCALE");
    std::vector<std::string> args(r.args.begin(), r.args.end());

    const std::string log = work_ + "/out.log";
    const auto start = std::chrono::steady_clock::now();
    auto code = RunProgram(SUNARO_PROGRAM, args, work_, log, 10000);
    const auto took = std::chrono::steady_clock::now() - start;
    // Cleared before the first assertion that can return early, so these values do not reach later
    // tests in the same process.
    unsetenv("XAUTHORITY");
    unsetenv("SUNARO_SCALE");
    ASSERT_TRUE(code) << "the program went on running";
    EXPECT_EQ(*code, r.code);
    EXPECT_LT(took, std::chrono::seconds(2));
    std::string text = FileText(log);
    // The data warnings of a bare working folder come first; the last line
    // is the refusal.
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');
    // Without the final newline, rfind finds the one before the last line. If there is just one
    // line it returns npos, and npos + 1 wraps to 0, which takes the whole text.
    text.pop_back();
    const std::string last = text.substr(text.rfind('\n') + 1);
    EXPECT_NE(last.find(r.says), std::string::npos) << last;
    if (r.refusingServer) {
        EXPECT_NE(last.find("\"" + display + "\""), std::string::npos) << last;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(last.rfind("sunaro: ", 0), 0u) << last;
}

// Code 1 stands for a display that cannot be reached, 2 for a wrong scale setting or option. The
// scale rows name ":987", which the first row expects to be unanswered, yet want the scale's
// message last: the scale has to be refused before the display is.
INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopStartTest,
    ::testing::Values(
        Refusal{"NoServer",
                ":987",
                false,
                {},
                nullptr,
                1,
                "cannot open the X display \":987\": no X server answers"},
        Refusal{"ServerRefuses",
                nullptr,
                true,
                {},
                nullptr,
                1,
                "the X server refused the connection: Authorization"},
        Refusal{"NoDisplayAtAll", nullptr, false, {}, nullptr, 1, "neither DISPLAY nor WAYLAND_DISPLAY"},
        Refusal{
            "ScaleOutOfRange", ":987", false, {"--scale", "5"}, nullptr, 2, "--scale wants 1 to 4, not '5'"},
        Refusal{"ScaleSettingWrong", ":987", false, {}, "two", 2, "SUNARO_SCALE wants 1 to 4, not 'two'"},
        Refusal{"ScaleWithSnapshot",
                ":987",
                false,
                {"--scale", "2", "--snapshot", "x.png"},
                nullptr,
                2,
                "--scale applies only on the desktop"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktoptest
