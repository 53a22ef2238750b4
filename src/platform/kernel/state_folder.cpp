#include "platform/kernel/state_folder.h"

#include <cstdlib>
#include <utility>

#include "platform/kernel/private_folder.h"

namespace kernel {

std::string StateFolder(std::string* why) {
    auto refuse = [why](std::string problem) {
        if (why) *why = std::move(problem);
        return std::string();
    };
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        base = state;
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) return refuse("there is no home folder for the state folder (HOME is not set)");
        base = home + "/.local/state";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string dir = (base == "/" ? "" : base) + "/sunaro";
    if (!MakeFolders(dir)) return refuse("the state folder " + dir + " cannot be made");
    if (std::string problem = PrivateFolderProblem(dir); !problem.empty())
        return refuse("the state folder " + dir + " " + problem);
    return dir;
}

}  // namespace kernel
