/*
 * Checks how GetWindowsDirectory and kernel::WindowsDirectory find, create and refuse the settings
 * folder. SUNARO_WINDIR is taken as the folder itself, while XDG_CONFIG_HOME and then HOME have a
 * subfolder added to them. The first call reports through a buffer and a length, the second
 * through a string and an optional reason. A ScratchFolder makes its own path the settings folder
 * until a test sets the variables otherwise.
 */
#include "platform/kernel/windows_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "kernel/environment.h"
#include "kernel/scratch_folder.h"

namespace {

TEST(WindowsDirectory, ChosenFromTheEnvironmentAndCreated) {
    ScratchFolder folder;
    std::string base = folder.path();
    using Var = std::optional<std::string>;
    // An empty variable counts as one that is not set, so the second case goes on to
    // XDG_CONFIG_HOME. A slash at the end of SUNARO_WINDIR is dropped from the result.
    struct {
        Var windir, config, home;
        std::string expected;
    } cases[] = {
        {base + "/w/deep", base + "/c", base, base + "/w/deep"},
        {"", base + "/c", base, base + "/c/sunaro"},
        {std::nullopt, std::nullopt, base + "/h", base + "/h/.config/sunaro"},
        {base + "/t/", std::nullopt, std::nullopt, base + "/t"},
        // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
        {std::nullopt, "relative/config", base + "/r", base + "/r/.config/sunaro"},
    };
    // Takes the variable by reference because the pointer it returns leads into that string; a
    // copy would be gone before Environment could use it.
    auto text = [](const Var& v) { return v ? v->c_str() : nullptr; };
    for (auto& c : cases) {
        Environment env(
            {{"SUNARO_WINDIR", text(c.windir)}, {"XDG_CONFIG_HOME", text(c.config)}, {"HOME", text(c.home)}});
        char buffer[256];
        UINT n = GetWindowsDirectory(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(n, c.expected.size());
        struct stat st {};
        ASSERT_EQ(stat(c.expected.c_str(), &st), 0) << c.expected;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.expected;
    }
}

// A buffer that is too small gets an empty string, and the result is the size needed with the
// terminating zero, one more than the length a successful call returns. A folder that cannot be
// made gives 0, so callers can tell the two apart.
TEST(WindowsDirectory, TooSmallBufferAndUncreatableFolder) {
    ScratchFolder folder;
    char small[4] = "zzz";
    UINT needed = GetWindowsDirectory(small, sizeof small);
    EXPECT_EQ(needed, folder.path().size() + 1);
    EXPECT_STREQ(small, "");

    folder.write("file", "x");
    Environment env({{"SUNARO_WINDIR", (folder.file("file") + "/sub").c_str()},
                     {"XDG_CONFIG_HOME", nullptr},
                     {"HOME", nullptr}});
    char buffer[256] = "zzz";
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
}

// Only the user's own folder that no one else can write holds the settings:
// another user could plant links in any other.
TEST(WindowsDirectory, AFolderOthersCanWriteIsNotUsed) {
    ScratchFolder folder;
    namespace fs = std::filesystem;
    // Writing by everyone, by the group alone, and by everyone under the sticky bit are all
    // refused, by both calls.
    for (fs::perms mode : {fs::perms::all, fs::perms::owner_all | fs::perms::group_write,
                           fs::perms::all | fs::perms::sticky_bit}) {
        fs::permissions(folder.path(), mode);
        char buffer[256] = "zzz";
        EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 0u);
        EXPECT_STREQ(buffer, "");
        std::string why;
        EXPECT_EQ(kernel::WindowsDirectory(&why), "");
        EXPECT_EQ(why, "the settings folder " + folder.path() + " can be written by other users");
    }
    // Giving the folder back to its owner alone makes it usable at once, so the mode is checked
    // anew at each call.
    fs::permissions(folder.path(), fs::perms::owner_all);
    char buffer[256];
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), folder.path().size());
    std::string why = "untouched";
    EXPECT_EQ(kernel::WindowsDirectory(&why), folder.path());
    EXPECT_EQ(why, "untouched");  // told only when there is a reason
}

}  // namespace
