/*
 * Screens the text of command-line arguments: std::from_chars reads decimal digits into a number,
 * and a scan of the arguments reports the first one that looks like an option.
 */
#include "command_args.h"

#include <charconv>
#include <cstdio>

namespace dicttool {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` with the text's end refuses trailing characters such as "12x".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

bool RefuseUnknownOption(const char* command, int argc, char** argv) {
    for (int i = 0; i < argc; i++) {
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "sunaro-dict %s: unknown option '%s' (try sunaro-dict %s --help)\n", command,
                         argv[i], command);
            return true;
        }
    }
    return false;
}

}  // namespace dicttool
