// The per-display lock: held by one process at a time, one per display name,
// and free again the moment its holder is killed.
#include "platform/kernel/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"

namespace {

// A child process that takes the lock and then waits to be killed.
pid_t HoldInChild(const std::string& display) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        char taken = kernel::TakeDisplayLock(display, nullptr) == kernel::InstanceLock::Taken ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char taken = 'n';
    if (read(ready[0], &taken, 1) != 1 || taken != 'y') {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = -1;
    }
    close(ready[0]);
    return child;
}

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder_.file("run"));
        std::filesystem::permissions(folder_.file("run"), std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", folder_.file("run").c_str(), 1);
    }
    void TearDown() override {
        kernel::ReleaseDisplayLock();
        unsetenv("XDG_RUNTIME_DIR");
    }
    ScratchFolder folder_;
};

TEST_F(InstanceLockTest, OneHolderPerDisplayAndNoneAfterAKill) {
    pid_t holder = HoldInChild(":7.0");
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(std::filesystem::exists(folder_.file("run/sunaro-_7.0.lock")));
    std::string why;
    EXPECT_EQ(kernel::TakeDisplayLock(":7.0", &why), kernel::InstanceLock::HeldElsewhere);
    EXPECT_EQ(kernel::TakeDisplayLock(":8.0", &why), kernel::InstanceLock::Taken) << why;
    kernel::ReleaseDisplayLock();

    // The lock file stays behind; the lock does not.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(kernel::TakeDisplayLock(":7.0", &why), kernel::InstanceLock::Taken) << why;
}

TEST_F(InstanceLockTest, NamesAndFolders) {
    EXPECT_EQ(kernel::DisplayLockName(":0.0"), "sunaro-_0.0.lock");
    EXPECT_EQ(kernel::DisplayLockName("host.example:10.0"), "sunaro-host.example_10.0.lock");
    EXPECT_EQ(kernel::DisplayLockName("/tmp/../x:1"), "sunaro-_tmp_.._x_1.lock");
    EXPECT_EQ(kernel::DisplayLockName(""), "sunaro-none.lock");

    // A runtime folder others can write is passed over for the settings folder.
    std::filesystem::permissions(folder_.file("run"), std::filesystem::perms::all);
    std::string why;
    EXPECT_EQ(kernel::TakeDisplayLock(":9", &why), kernel::InstanceLock::Taken) << why;
    EXPECT_TRUE(std::filesystem::exists(folder_.file("sunaro-_9.lock")));
    EXPECT_FALSE(std::filesystem::exists(folder_.file("run/sunaro-_9.lock")));
}

}  // namespace
