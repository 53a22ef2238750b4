/*
 * Picks the settings folder from the environment, has MadePrivateFolder make it or refuse it, and
 * copies its path into a caller's buffer. The environment is read anew on each call; no path is
 * kept here.
 */
#include "platform/kernel/windows_directory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/kernel/private_folder.h"

namespace kernel {

std::string WindowsDirectory(std::string* why) {
    std::string dir;
    if (const char* windir = std::getenv("SUNARO_WINDIR"); windir && *windir) {
        dir = windir;
    } else {
        std::string config = ConfigHome();
        if (config.empty()) {
            if (why) *why = "there is no home folder for the settings (HOME is not set)";
            return {};
        }
        dir = config + "/sunaro";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return MadePrivateFolder(dir, "settings", why);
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
        // UINT is 16 bits here, so a needed size above 65535 is reported as 65535 instead of
        // wrapping to a small number.
        return static_cast<UINT>(std::min<std::size_t>(dir.size() + 1, 0xFFFF));
    }
    std::memcpy(buffer, dir.c_str(), dir.size() + 1);
    return static_cast<UINT>(dir.size());
}
