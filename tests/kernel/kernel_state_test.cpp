// The kernel's state as a whole: one reset gives back every file, block and
// lock it holds and drops every test setting, as a fresh process finds it.
#include "platform/kernel/kernel_state.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include "kernel/scratch_folder.h"
#include "platform/kernel/file_io.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/instance_lock.h"
#include "platform/kernel/module_path.h"

namespace {

// How many descriptors the process has open now.
int OpenDescriptors() {
    int count = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++count;
        closedir(d);
    }
    return count;
}

bool FailEveryStep(kernel::WriteStep, std::size_t) {
    return true;
}

TEST(KernelState, ResetGivesBackEverythingOneRunLeft) {
    kernel::ResetKernel();  // what the tests before this one left
    ScratchFolder folder;
    folder.write("kept.txt", "kept");
    folder.write("open.txt", "open");
    const int before = OpenDescriptors();

    // A file closed (its descriptor kept for the next open), one left open,
    // a block, the lock, a profile batch that never ends, and the switches.
    const HFILE kept = _lopen(folder.file("kept.txt").c_str(), OF_READ);
    ASSERT_NE(kept, HFILE_ERROR);
    ASSERT_EQ(_lclose(kept), 0);
    const HFILE open = _lopen(folder.file("open.txt").c_str(), OF_READ);
    ASSERT_NE(open, HFILE_ERROR);
    ASSERT_TRUE(GlobalAlloc(GMEM_MOVEABLE, 64));
    std::string why;
    ASSERT_EQ(kernel::TakeDisplayLock(":97", &why), kernel::InstanceLock::Taken) << why;
    kernel::ManualClock manual(1234);
    kernel::SetClock(&manual);
    kernel::SetModuleFileNameForTest("/nowhere/sunaro");
    kernel::SetGlobalAllocFailure(true);
    kernel::SetWriteFaultHook(FailEveryStep);
    kernel::detail::Kernel().profile.batch.open = true;
    EXPECT_GT(OpenDescriptors(), before);

    kernel::ResetKernel();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(kernel::OpenFileCount(), 0u);
    EXPECT_EQ(kernel::FileOpenCount(), 0u);
    EXPECT_EQ(_lclose(open), HFILE_ERROR);  // no longer one of the layer's files
    EXPECT_EQ(kernel::LiveGlobalBlocks(), 0u);
    EXPECT_NE(&kernel::CurrentClock(), &manual);
    EXPECT_NE(kernel::ModulePath(), "/nowhere/sunaro");
    EXPECT_TRUE(GlobalAlloc(GMEM_MOVEABLE, 8));  // the failure switch is off
    EXPECT_FALSE(kernel::detail::Kernel().profile.batch.open);
    EXPECT_EQ(kernel::detail::Kernel().writeFaultHook, nullptr);
    // The lock is free again: taking it is no longer a no-op on the old one.
    EXPECT_FALSE(kernel::detail::Kernel().instanceLock);
    EXPECT_EQ(kernel::TakeDisplayLock(":97", &why), kernel::InstanceLock::Taken) << why;
    kernel::ResetKernel();
}

}  // namespace
