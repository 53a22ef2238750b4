/*
 * Checks memory blocks reached through handles, and the resource calls that are built on them. A
 * block has a lock count: locking gives its address, and it can be freed once the count is back at
 * 0. Resources are registered in a table, found by name and type, then loaded into such a block,
 * which later loads of the same resource share. The number of live blocks, compared before and
 * after, shows that nothing is left allocated.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/global_memory.h"
#include "platform/kernel/resource_api.h"

namespace {

TEST(GlobalMemory, LockCountAndFreeRules) {
    std::size_t before = kernel::LiveGlobalBlocks();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 19200);
    ASSERT_TRUE(block);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 1);
    EXPECT_EQ(GlobalSize(block), 19200u);

    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[19199], 0);
    EXPECT_EQ(GlobalLock(block), bytes);  // locked twice

    // GlobalFree returns the handle itself when it refuses and a null handle when it has freed the
    // block.
    EXPECT_EQ(GlobalFree(block), block) << "a locked block must be refused";
    EXPECT_EQ(GlobalUnlock(block), TRUE);  // still locked once
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalUnlock(block), FALSE);  // now unlocked
    EXPECT_EQ(GlobalUnlock(block), FALSE);  // an unlocked block stays at 0
    EXPECT_EQ(GlobalFree(block), HGLOBAL{});
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before);

    // The stale handle is refused everywhere, also once its slot is reused.
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_NE(next, block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalLock(HGLOBAL{}), nullptr);
    EXPECT_EQ(GlobalFree(next), HGLOBAL{});
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before);
}

TEST(GlobalMemory, AllocationFailures) {
    kernel::SetGlobalAllocFailure(true);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 16));
    // The switch stays on until it is reset, and the allocations below must fail or succeed by
    // their size alone.
    kernel::SetGlobalAllocFailure(false);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFFu));
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_TRUE(empty);
    // A block of size 0 still has an address, so a caller can tell it from a failed lock.
    EXPECT_NE(GlobalLock(empty), nullptr);
    GlobalUnlock(empty);
    EXPECT_EQ(GlobalFree(empty), HGLOBAL{});
}

const unsigned char kPicture[] = {1, 2, 3, 4, 5};
const kernel::Resource kTable[] = {
    {kernel::ResourceType::Bitmap, "Sunaro", kPicture, sizeof kPicture},
};

TEST(Resources, FindLoadLockUnlockFree) {
    // The registered resources are shared by the process, so they are cleared at both ends of the
    // test.
    kernel::ClearResources();
    kernel::RegisterResources(kTable);
    std::size_t before = kernel::LiveGlobalBlocks();
    HINSTANCE instance{1};

    HRSRC found = FindResource(instance, "SUNARO", RT_BITMAP);
    ASSERT_TRUE(found);
    EXPECT_EQ(FindResource(instance, "sunaro", RT_BITMAP), found) << "the same resource, the same handle";
    EXPECT_FALSE(FindResource(instance, "Sunaro", RT_ICON));
    EXPECT_FALSE(FindResource(instance, "Other", RT_BITMAP));
    EXPECT_EQ(SizeofResource(instance, found), sizeof kPicture);

    HGLOBAL loaded = LoadResource(instance, found);
    ASSERT_TRUE(loaded);
    auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, kPicture, sizeof kPicture), 0);
    // FALSE means that no lock is left, so LockResource had added exactly one.
    EXPECT_EQ(GlobalUnlock(loaded), FALSE);

    // Loading again at every paint reuses the block.
    for (int paint = 0; paint < 10; ++paint) EXPECT_EQ(LoadResource(instance, found), loaded);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before + 1);
    // There were eleven loads, one above and ten in the loop, so these ten frees leave one
    // outstanding. The block is still there for the lock below.
    for (int paint = 0; paint < 10; ++paint) EXPECT_EQ(FreeResource(loaded), FALSE);

    LockResource(loaded);
    EXPECT_EQ(FreeResource(loaded), TRUE) << "a locked resource is refused";
    GlobalUnlock(loaded);
    EXPECT_EQ(FreeResource(loaded), FALSE);
    EXPECT_EQ(kernel::LiveGlobalBlocks(), before);
    EXPECT_EQ(LockResource(loaded), nullptr);
    EXPECT_FALSE(LoadResource(instance, HRSRC{}));
    kernel::ClearResources();
}

}  // namespace
