#include "platform/kernel/module_path.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/kernel_state.h"

namespace {

// readlink does not say whether it cut the path: a result that fills the
// buffer is read again into a larger one.
std::string ReadProgramFilePath() {
    for (std::size_t size = 256; size <= (1u << 20); size *= 2) {
        std::vector<char> link(size);
        ssize_t n = ::readlink("/proc/self/exe", link.data(), link.size());
        if (n <= 0) return {};
        if (static_cast<std::size_t>(n) < link.size())
            return std::string(link.data(), static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace

namespace kernel {

void SetModuleFileNameForTest(const char* path) {
    std::optional<std::string>& forTest = detail::Kernel().modulePathForTest;
    if (path)
        forTest = path;
    else
        forTest.reset();
}

std::string ModulePath() {
    if (const std::optional<std::string>& forTest = detail::Kernel().modulePathForTest) return *forTest;
    // Read from the host once: the path cannot change while the program
    // runs, and the search for the dictionary asks for it at every popup.
    static const std::string path = ReadProgramFilePath();
    return path;
}

}  // namespace kernel

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    std::string path = kernel::ModulePath();
    if (path.empty() || path.size() > static_cast<std::size_t>(size - 1)) return 0;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<int>(path.size());
}
