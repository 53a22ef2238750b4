// sunaro-dict: builds, checks and shows Sunaro's dictionary files.
#include <cstdio>
#include <exception>
#include <string>

#include "command_args.h"
#include "commands.h"

namespace {

const char kUsage[] =
    "usage: sunaro-dict COMMAND [ARGS]\n"
    "Builds, checks and shows Sunaro's dictionary files (sunaro.snr: one entry a\n"
    "line, 'headword [reading] /gloss/gloss/', Japanese in EUC-JP).\n"
    "Commands:\n"
    "  build   write a study list of one level from EDICT, with its licence notice\n"
    "  check   tell what the popup does with every line of a dictionary\n"
    "  show    print one line as the popup shows it\n"
    "Run 'sunaro-dict COMMAND --help' for a command's options;\n"
    "'sunaro-dict --version' prints the version.\n";

}  // namespace

int main(int argc, char** argv) {
    // Options stand before the command; the command reads its own.
    static const option kOptions[] = {{"help", no_argument, nullptr, 'h'},
                                      {"version", no_argument, nullptr, 'V'},
                                      {nullptr, 0, nullptr, 0}};
    dicttool::OptionReader reader("sunaro-dict", argc - 1, argv + 1, kOptions, "+h");
    for (int c; (c = reader.Next()) != -1;) {
        if (c == 0) return dicttool::kExitUsage;
        if (c == 'h') {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (c == 'V') {
            std::printf("sunaro-dict %s\n", SUNARO_VERSION);
            return 0;
        }
    }
    std::vector<std::string> operands = reader.Operands();
    if (operands.empty()) {
        std::fputs(kUsage, stderr);
        return dicttool::kExitUsage;
    }
    // The command's arguments are the tail of argv that getopt left in order.
    int first = argc - static_cast<int>(operands.size()) + 1;
    const std::string& command = operands[0];
    try {
        if (command == "build") return dicttool::RunBuild(argc - first, argv + first);
        if (command == "check") return dicttool::RunCheck(argc - first, argv + first);
        if (command == "show") return dicttool::RunShow(argc - first, argv + first);
    } catch (const std::exception& error) {
        return dicttool::Failure("sunaro-dict " + command, error.what());
    }
    if (command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return reader.UsageError("unknown command '" + command + "'");
}
