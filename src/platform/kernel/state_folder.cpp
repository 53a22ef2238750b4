#include "platform/kernel/state_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

#include "platform/kernel/private_folder.h"

namespace kernel {

namespace {

// Where the folder is, made or not; empty with the reason when nowhere.
std::string StateFolderPath(std::string* why) {
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        base = state;
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) {
            if (why) *why = "there is no home folder for the state folder (HOME is not set)";
            return {};
        }
        base = home + "/.local/state";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return (base == "/" ? "" : base) + "/sunaro";
}

}  // namespace

std::string ExistingStateFolder() {
    std::string dir = StateFolderPath(nullptr);
    struct stat info {};
    if (dir.empty() || lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
    return PrivateFolderProblem(dir).empty() ? dir : std::string();
}

std::string StateFolder(std::string* why) {
    auto refuse = [why](std::string problem) {
        if (why) *why = std::move(problem);
        return std::string();
    };
    std::string dir = StateFolderPath(why);
    if (dir.empty()) return {};
    if (!MakeFolders(dir)) return refuse("the state folder " + dir + " cannot be made");
    if (std::string problem = PrivateFolderProblem(dir); !problem.empty())
        return refuse("the state folder " + dir + " " + problem);
    return dir;
}

}  // namespace kernel
