// The program's own path is given whole or not at all: a buffer too small
// for it gets nothing, never the path cut to some ancestor folder.
#include "platform/kernel/module_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ModulePath, WholeOrNothing) {
    const std::string real = kernel::ModulePath();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.front(), '/');
    EXPECT_TRUE(real.ends_with("/kernel_tests")) << real;

    const std::string deep = "/opt/" + std::string(300, 'd') + "/lib/sunaro/sunaro";
    for (const std::string& path : {real, deep}) {
        kernel::SetModuleFileNameForTest(path == real ? nullptr : path.c_str());
        EXPECT_EQ(kernel::ModulePath(), path);
        char buffer[512];
        for (int size : {static_cast<int>(path.size()), static_cast<int>(path.size() / 2), 1}) {
            buffer[0] = 'z';
            EXPECT_EQ(GetModuleFileName(HINSTANCE{1}, buffer, size), 0) << size;
            EXPECT_STREQ(buffer, "") << size;
        }
        EXPECT_EQ(GetModuleFileName(HINSTANCE{1}, buffer, static_cast<int>(path.size()) + 1),
                  static_cast<int>(path.size()));
        EXPECT_EQ(buffer, path);
    }
    kernel::SetModuleFileNameForTest(nullptr);
}

}  // namespace
