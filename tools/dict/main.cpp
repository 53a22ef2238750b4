// sunaro-dict: builds, checks and shows Sunaro's dictionary files.
#include <cstdio>
#include <exception>
#include <string>

#include "command_args.h"
#include "commands.h"

namespace {

// Splits the command line around the command word: options before it are handled here, and the
// words after it go unread to that command's function, whose result becomes the exit status. Help
// that was asked for goes to stdout with status 0, while a missing command gets the same text on
// stderr with the usage status.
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
    // The tool's own options stand before the command, which reads the
    // rest: the first word that is no option (or the one after "--").
    int command = 1;
    // A lone "-" ends the scan and counts as the command word. Both options take no value; a
    // separate value after one would be taken for the command here.
    while (command < argc && argv[command][0] == '-' && argv[command][1] != '\0' &&
           std::string(argv[command]) != "--")
        command++;
    int options = command;
    if (command < argc && std::string(argv[command]) == "--") command++;

    static const option kOptions[] = {{"help", no_argument, nullptr, 'h'},
                                      {"version", no_argument, nullptr, 'V'},
                                      {nullptr, 0, nullptr, 0}};
    // The reader gets just the words before the command. For `--version check`, options is 2 and
    // it sees one word; for `check --help` it sees none, so --help is left to RunCheck.
    dicttool::OptionReader reader("sunaro-dict", options - 1, argv + 1, kOptions, "h");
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
    if (command >= argc) {
        std::fputs(kUsage, stderr);
        return dicttool::kExitUsage;
    }
    const std::string name = argv[command];
    // With `-- show f 3`, command is 2 and rest is 3, so RunShow gets `f 3` without its own name.
    int rest = command + 1;
    try {
        if (name == "build") return dicttool::RunBuild(argc - rest, argv + rest);
        if (name == "check") return dicttool::RunCheck(argc - rest, argv + rest);
        if (name == "show") return dicttool::RunShow(argc - rest, argv + rest);
    } catch (const std::exception& error) {
        return dicttool::Failure("sunaro-dict " + name, error.what());
    }
    if (name == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return reader.UsageError("unknown command '" + name + "'");
}
