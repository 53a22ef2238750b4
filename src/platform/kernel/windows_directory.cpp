#include "platform/kernel/windows_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kernel {
namespace {

const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

std::string HomeDirectory() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// mkdir -p; the folders on the way get the usual mode, the last one 0700.
bool MakeFolders(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    for (std::size_t at = 1; at < path.size(); ++at) {
        if (path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string WindowsDirectory() {
    std::string dir;
    if (const char* windir = NonEmptyEnv("SUNARO_WINDIR")) {
        dir = windir;
    } else if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        dir = std::string(config) + "/sunaro";
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) return {};
        dir = home + "/.config/sunaro";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!MakeFolders(dir)) return {};
    return dir;
}

}  // namespace kernel

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    std::string dir = kernel::WindowsDirectory();
    if (dir.empty()) {
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    if (!buffer || dir.size() + 1 > size) {
        if (buffer && size > 0) buffer[0] = '\0';
        return static_cast<UINT>(std::min<std::size_t>(dir.size() + 1, 0xFFFF));
    }
    std::memcpy(buffer, dir.c_str(), dir.size() + 1);
    return static_cast<UINT>(dir.size());
}
