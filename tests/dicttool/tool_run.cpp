// Test helpers around the tool's executable.
#include "tool_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "euc_convert/euc_convert.h"

namespace fs = std::filesystem;

namespace dicttest {

namespace {

// Inside single quotes the shell takes every character as it is except the quote itself. That one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

fs::path BaseFolder() {
    const char* windir = std::getenv("SUNARO_WINDIR");
    return windir != nullptr ? fs::path(windir) : fs::temp_directory_path();
}

}  // namespace

// Call it from within a running test, whose name goes into the path. The process id keeps parallel
// runs apart. Each call empties the folder, so call it once per test.
fs::path ScratchFolder() {
    fs::path base = BaseFolder();
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    fs::path folder = base / ("dicttool-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

ToolResult RunTool(const std::vector<std::string>& args) {
    // Shared by all runs of this process: each run overwrites the last one's output, which is read
    // into the result before returning.
    fs::path folder = BaseFolder() / ("dicttool-run-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::path out = folder / "stdout", err = folder / "stderr";
    std::string command = Quoted(SUNARO_DICT_TOOL);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());

    ToolResult result;
    int status = std::system(command.c_str());
    // -1 marks a shell that did not exit normally.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

// A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
    // The temporary stream closes when the statement ends, so the content is written before the
    // tool starts.
    std::ofstream(path, std::ios::binary) << content;
}

std::string Euc(const std::string& utf8) {
    std::optional<std::string> euc = euc::Utf8ToEucJp(utf8);
    EXPECT_TRUE(euc.has_value()) << utf8;
    return euc.value_or("");
}

std::string Utf8(const std::string& euc) {
    // Line by line, since the conversion shows a control byte as \xNN.
    std::string utf8;
    for (std::size_t at = 0; at < euc.size();) {
        std::size_t end = euc.find('\n', at);
        if (end == std::string::npos) end = euc.size();
        utf8 += euc::EucJpToUtf8(euc.substr(at, end - at));
        if (end < euc.size()) utf8 += '\n';
        // Steps over the newline; after the last line this ends the loop.
        at = end + 1;
    }
    return utf8;
}

}  // namespace dicttest
