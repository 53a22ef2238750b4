#include "app/help_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kernel/scratch_folder.h"
#include "platform/kernel/module_path.h"

namespace {

std::string HelpPathFor(const std::string& program) {
    kernel::SetModuleFileNameForTest(program.c_str());
    char buffer[kHelpPathSize + 8];
    std::memset(buffer, 'z', sizeof buffer);
    BuildHelpPath(HINSTANCE{1}, buffer);
    kernel::SetModuleFileNameForTest(nullptr);
    EXPECT_EQ(buffer[kHelpPathSize], 'z') << "wrote past the help path's buffer";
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
        {"/nowhere/libexec/sunaro/sunaro", "/nowhere/libexec/sunaro/Sunaro.hlp"},
        {"/sunaro", "/Sunaro.hlp"},
        {"sunaro", "Sunaro.hlp"},
        {"", "?"},
        // The buffer holds a path of the platform's length, less the name.
        {PathWithSeparatorAt(kHelpPathSize - 14),
         PathWithSeparatorAt(kHelpPathSize - 14).substr(0, kHelpPathSize - 13) + "Sunaro.hlp"},
        {PathWithSeparatorAt(kHelpPathSize - 13),
         PathWithSeparatorAt(kHelpPathSize - 13).substr(0, kHelpPathSize - 12) + "?"},
        // A folder filling the buffer: the "?" finds no room and the text stays within the buffer.
        {"/" + std::string(kHelpPathSize - 3, 'd') + "/", "/" + std::string(kHelpPathSize - 3, 'd') + "/"},
        // A program path too long to hold is never cut to name an ancestor's help file.
        {PathWithSeparatorAt(kHelpPathSize - 2), "?"},
        {"/opt/" + std::string(kHelpPathSize, 'd') + "/libexec/sunaro/sunaro", "?"},
        {std::string(200, 'x'), "Sunaro.hlp"},
    };
    for (auto& c : cases) EXPECT_EQ(HelpPathFor(c.program), c.expected) << c.program;
}

// Installed, the help file is data: prefix/share/sunaro/Sunaro.hlp, found
// from prefix/libexec/sunaro/sunaro however long the prefix is.
TEST(HelpPath, InstalledHelpUnderAnyPrefix) {
    ScratchFolder folder;
    for (const std::string& prefix :
         {folder.file("usr"), folder.file(std::string(150, 'p') + "/" + std::string(150, 'q'))}) {
        std::filesystem::create_directories(prefix + "/share/sunaro");
        std::filesystem::create_directories(prefix + "/libexec/sunaro");
        folder.write(prefix.substr(folder.path().size() + 1) + "/share/sunaro/Sunaro.hlp", "@index Help\n");
        EXPECT_EQ(HelpPathFor(prefix + "/libexec/sunaro/sunaro"), prefix + "/share/sunaro/Sunaro.hlp");
    }
}

TEST(HelpPath, RealProgramFile) {
    char buffer[kHelpPathSize];
    BuildHelpPath(HINSTANCE{1}, buffer);
    std::string path = buffer;
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(path.ends_with("/Sunaro.hlp") || path.ends_with("/?")) << path;
}

}  // namespace
