/*
 * Checks which folder StateFolder picks from XDG_STATE_HOME and HOME, that it creates it for the
 * user alone, and when it refuses one. A refusal is an empty result, with the reason put in the
 * string passed in. The variables are set through an Environment object before the call, and the
 * paths lie inside a ScratchFolder.
 */
#include "platform/kernel/state_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kernel/environment.h"
#include "kernel/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(StateFolder, ChosenFromTheEnvironmentAndMadePrivate) {
    ScratchFolder folder;
    const std::string& base = folder.path();
    // Each case has a home of its own that does not exist yet, so the call has to create every
    // level down to sunaro.
    struct {
        const char* state;
        std::string home;
        std::string expected;
    } cases[] = {
        {nullptr, base + "/h", base + "/h/.local/state/sunaro"},
        {"", base + "/e", base + "/e/.local/state/sunaro"},
        // A relative XDG_STATE_HOME is ignored, as the XDG rules say.
        {"relative/state", base + "/r", base + "/r/.local/state/sunaro"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Environment env({{"XDG_STATE_HOME", c.state}, {"HOME", c.home.c_str()}});
        EXPECT_EQ(kernel::StateFolder(), c.expected);
        struct stat st {};
        ASSERT_EQ(stat(c.expected.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // An absolute XDG_STATE_HOME is enough without HOME, and a slash at its end is not doubled.
    struct {
        std::string state, expected;
    } absolute[] = {{base + "/s/deep", base + "/s/deep/sunaro"}, {base + "/t/", base + "/t/sunaro"}};
    for (auto& c : absolute) {
        Environment env({{"XDG_STATE_HOME", c.state.c_str()}, {"HOME", nullptr}});
        EXPECT_EQ(kernel::StateFolder(), c.expected);
    }
}

// The folder holds files the program reads back and replaces: one that
// another user can write, or that is not a folder at all, is not used.
TEST(StateFolder, RefusedWithTheReasonWhenItCannotBeTheUsersOwn) {
    ScratchFolder folder;
    const std::string dir = folder.file("sunaro");
    Environment env({{"XDG_STATE_HOME", folder.path().c_str()}});
    folder.write("sunaro", "a file where the folder goes");
    std::string why;
    EXPECT_EQ(kernel::StateFolder(&why), "");
    EXPECT_EQ(why, "the state folder " + dir + " cannot be made");
    fs::remove(dir);

    ASSERT_EQ(kernel::StateFolder(&why), dir);
    // The sticky bit keeps others from deleting files but not from adding them, so a folder with
    // it is refused too.
    for (fs::perms mode : {fs::perms::all, fs::perms::owner_all | fs::perms::group_write,
                           fs::perms::all | fs::perms::sticky_bit}) {
        fs::permissions(dir, mode);
        EXPECT_EQ(kernel::StateFolder(&why), "");
        EXPECT_EQ(why, "the state folder " + dir + " can be written by other users");
    }
    // The same folder is accepted again once its mode is right, so a refusal is not remembered.
    fs::permissions(dir, fs::perms::owner_all);
    why = "untouched";
    EXPECT_EQ(kernel::StateFolder(&why), dir);
    EXPECT_EQ(why, "untouched");  // told only when there is a reason

    // Has to come last, since skipping leaves the test. The mode is owner-only by now, so the
    // owner is the only reason left to refuse.
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to make";
    ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0);
    EXPECT_EQ(kernel::StateFolder(&why), "");
    EXPECT_EQ(why, "the state folder " + dir + " belongs to another user");
}

}  // namespace
