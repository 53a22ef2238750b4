// sunaro-dict: builds, checks and shows Sunaro's dictionary files.
#include <cstdio>
#include <exception>
#include <string>

#include "commands.h"

namespace {

const char kUsage[] =
    "usage: sunaro-dict COMMAND [ARGS]\n"
    "Builds, checks and shows Sunaro's dictionary files (sunaro.snr: one entry a\n"
    "line, 'headword [reading] /gloss/gloss/', Japanese in EUC-JP).\n"
    "Commands:\n"
    "  build   write a dictionary from EDICT, with its licence notice\n"
    "  check   tell what the popup does with every line of a dictionary\n"
    "  show    print one line as the popup shows it\n"
    "Run 'sunaro-dict COMMAND --help' for a command's options;\n"
    "'sunaro-dict --version' prints the version.\n";

}  // namespace

// Picks a command by its name and passes on its return value as the exit code. Otherwise the code
// is 0 for help and version, 1 for an exception and 2 for a call that names nothing known.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string command = argv[1];
    try {
        // Skips the program name and the command name, so a command finds its own first argument
        // at argv[0].
        if (command == "build") return dicttool::RunBuild(argc - 2, argv + 2);
        if (command == "check") return dicttool::RunCheck(argc - 2, argv + 2);
        if (command == "show") return dicttool::RunShow(argc - 2, argv + 2);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sunaro-dict %s: %s\n", command.c_str(), error.what());
        return 1;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("sunaro-dict %s\n", SUNARO_VERSION);
        return 0;
    }
    std::fprintf(stderr, "sunaro-dict: unknown %s '%s' (try sunaro-dict --help)\n",
                 command.starts_with("-") ? "option" : "command", command.c_str());
    return 2;
}
