// sunaro-desktop-entry: the install's menu entry. Copies the entry TEMPLATE
// with its TryExec and Exec naming PROGRAM by its full path, so the menu
// starts the installed command whether or not its folder is on PATH (a
// home-folder install's ~/.local/bin often is not). A path no desktop
// could start (desktop_entry.h) keeps the template's bare command, with a
// warning.
//
//   sunaro-desktop-entry TEMPLATE PROGRAM OUTPUT
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop_entry/desktop_entry.h"
#include "platform/kernel/atomic_file.h"

namespace {

int Failure(const std::string& message) {
    std::fprintf(stderr, "sunaro-desktop-entry: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: sunaro-desktop-entry TEMPLATE PROGRAM OUTPUT\n", stderr);
        return 2;
    }
    std::string templateText;
    if (!desktop_entry::ReadEntryFile(argv[1], templateText))
        return Failure(std::string("cannot read ") + argv[1] + ": " + std::strerror(errno));
    std::string program = argv[2];
    if (const std::string problem = desktop_entry::UnwritablePath(program); !problem.empty()) {
        std::fprintf(stderr,
                     "sunaro-desktop-entry: warning: %s holds %s; the menu entry starts sunaro from PATH\n",
                     program.c_str(), problem.c_str());
        program = "sunaro";
    }
    std::string text;
    std::istringstream lines(templateText);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("TryExec="))
            line = "TryExec=" + desktop_entry::StringValue(program);
        else if (line.starts_with("Exec="))
            line = "Exec=" + desktop_entry::ExecValue(program);
        text += line + "\n";
    }
    if (const std::string problem = desktop_entry::EntryProblem(text, program); !problem.empty())
        return Failure(std::string("the entry made from ") + argv[1] + " is not sound: " + problem);
    std::string why;
    if (!kernel::ReplaceFileAtomically(argv[3], text, &why)) return Failure(std::string(argv[3]) + " " + why);
    return 0;
}
