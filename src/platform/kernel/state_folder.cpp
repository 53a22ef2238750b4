/*
 * Works out where the state folder lies and either makes it or only looks for it. Both public
 * functions take the path from StateFolderPath; StateFolder hands it to MadePrivateFolder, while
 * ExistingStateFolder checks what is there and creates nothing.
 */
#include "platform/kernel/state_folder.h"

#include <sys/stat.h>

#include "platform/kernel/private_folder.h"

namespace kernel {

namespace {

// Where the folder is, made or not; empty with the reason when nowhere.
std::string StateFolderPath(std::string* why) {
    std::string base = XdgHome("XDG_STATE_HOME", ".local/state");
    if (base.empty()) {
        if (why) *why = "there is no home folder for the state folder (HOME is not set)";
        return {};
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return (base == "/" ? "" : base) + "/sunaro";
}

}  // namespace

std::string ExistingStateFolder() {
    std::string dir = StateFolderPath(nullptr);
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the folder's place is refused.
    if (dir.empty() || lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    return PrivateFolderProblem(dir).empty() ? dir : std::string();
}

std::string StateFolder(std::string* why) {
    std::string dir = StateFolderPath(why);
    if (dir.empty()) return {};
    return MadePrivateFolder(dir, "state", why);
}

}  // namespace kernel
