#include "platform/kernel/module_path.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

bool overridden = false;
std::string overridePath;

}  // namespace

namespace kernel {

void SetModuleFileNameForTest(const char* path) {
    overridden = path != nullptr;
    overridePath = path ? path : "";
}

}  // namespace kernel

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::string path;
    if (overridden) {
        path = overridePath;
    } else {
        char exe[PATH_MAX];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) {
            buffer[0] = '\0';
            return 0;
        }
        path.assign(exe, static_cast<std::size_t>(n));
    }
    std::size_t n = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
