#include "app/help_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kernel/module_path.h"

namespace {

std::string HelpPathFor(const std::string& program) {
    kernel::SetModuleFileNameForTest(program.c_str());
    char buffer[kHelpPathSize + 8];
    std::memset(buffer, 'z', sizeof buffer);
    BuildHelpPath(HINSTANCE{1}, buffer);
    kernel::SetModuleFileNameForTest(nullptr);
    EXPECT_EQ(buffer[kHelpPathSize], 'z') << "wrote past the 128-byte buffer";
    return buffer;
}

// A path whose last separator stands at `position` (counted from 0).
std::string PathWithSeparatorAt(int position) {
    return "/" + std::string(position - 1, 'd') + "/prog";
}

TEST(HelpPath, BesideTheProgram) {
    const struct {
        std::string program;
        std::string expected;
    } cases[] = {
        {"C:\\TOOLS\\PROG.EXE", "C:\\TOOLS\\Sunaro.hlp"},
        {"A:PROG.EXE", "A:Sunaro.hlp"},
        {"/usr/lib/sunaro/sunaro", "/usr/lib/sunaro/Sunaro.hlp"},
        {"/sunaro", "/Sunaro.hlp"},
        {"sunaro", "Sunaro.hlp"},
        {"", "Sunaro.hlp"},
        {PathWithSeparatorAt(114), PathWithSeparatorAt(114).substr(0, 115) + "Sunaro.hlp"},
        {PathWithSeparatorAt(115), PathWithSeparatorAt(115).substr(0, 116) + "?"},
        // A folder filling the buffer: the "?" finds no room and the text stays within 127 characters.
        {PathWithSeparatorAt(126), PathWithSeparatorAt(126).substr(0, 127)},
        {std::string(200, 'x'), "Sunaro.hlp"},
    };
    for (auto& c : cases) EXPECT_EQ(HelpPathFor(c.program), c.expected) << c.program;
}

TEST(HelpPath, RealProgramFile) {
    char buffer[kHelpPathSize];
    BuildHelpPath(HINSTANCE{1}, buffer);
    std::string path = buffer;
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(path.ends_with("/Sunaro.hlp") || path.ends_with("/?")) << path;
}

}  // namespace
