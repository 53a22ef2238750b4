/*
 * Checks a table that hands out small handles for objects it owns. Removing an object ends its
 * handle for good, even when the slot is used again, and a pointer from get stays valid while
 * other objects are added and removed.
 */
#include "platform/kernel/handle_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/wintypes.h"

namespace {
struct TestKind;
using HTEST = Handle16<TestKind>;
}  // namespace

TEST(HandleTable, StaleAndForeignHandlesAreRefused) {
    kernel::HandleTable<HTEST, std::string, 4> table;
    HTEST a = table.add("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(*table.get(a), "a");
    EXPECT_EQ(table.get(HTEST{}), nullptr);
    EXPECT_EQ(table.get(HTEST(0x7FFF)), nullptr);

    EXPECT_TRUE(table.remove(a));
    EXPECT_FALSE(table.remove(a));
    HTEST b = table.add("b");  // reuses the slot under a new generation
    EXPECT_NE(a, b);
    EXPECT_EQ(table.get(a), nullptr);
    EXPECT_EQ(*table.get(b), "b");
    EXPECT_EQ(table.live(), 1u);
}

TEST(HandleTable, ObjectsStayPutWhileOthersComeAndGo) {
    kernel::HandleTable<HTEST, std::string, 11> table;
    const HTEST a = table.add("first");
    const std::string* held = table.get(a);
    std::vector<HTEST> others;
    // Storage that moved its objects as it grew would change the address of the first one here.
    // The 11 bits give 2047 slots, enough for the 1001 objects alive at the peak.
    for (int i = 0; i < 1000; ++i) others.push_back(table.add(std::to_string(i)));
    for (std::size_t i = 0; i < others.size(); i += 2) table.remove(others[i]);
    for (int i = 0; i < 500; ++i) table.add("again");
    EXPECT_EQ(table.get(a), held);
    EXPECT_EQ(*held, "first");
}

TEST(HandleTable, FullTableGivesNoHandle) {
    kernel::HandleTable<HTEST, int, 2> table;  // slots 1 to 3
    EXPECT_TRUE(table.add(1));
    EXPECT_TRUE(table.add(2));
    EXPECT_TRUE(table.add(3));
    EXPECT_FALSE(table.add(4));
    EXPECT_EQ(table.live(), 3u);
}
