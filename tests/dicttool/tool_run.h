// Running sunaro-dict as a subprocess in a scratch folder of the test's own,
// and turning UTF-8 test text into the EUC-JP the dictionary files hold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dicttest {

struct ToolResult {
    int status = -1;  // the exit code
    std::string out;
    std::string err;
};

// The scratch folder of the running test, made empty.
std::filesystem::path ScratchFolder();

ToolResult RunTool(const std::vector<std::string>& args);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

// EUC-JP of UTF-8 text; fails the test when it has none.
std::string Euc(const std::string& utf8);
// UTF-8 of EUC-JP text, its line ends kept.
std::string Utf8(const std::string& euc);

}  // namespace dicttest
