// The command line of the tool's commands, read as the project's commands
// read theirs (cmdline::OptionReader, getopt_long): "--opt=value" and
// "--opt value", "--" ends the options, an unambiguous abbreviation of a
// long option is taken for it. Every command follows the one convention:
// results on stdout, messages on stderr, exit status 0 on success, 1 on
// failure, 2 for a bad command line.
#pragma once

#include <getopt.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/option_reader.h"

namespace dicttool {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max);

class OptionReader {
public:
    // `argv` holds the arguments after the command's name; `longOptions` ends
    // with a zeroed entry.
    OptionReader(std::string command, int argc, char** argv, const option* longOptions,
                 const char* shortOptions);

    // The next option as getopt_long gives it, -1 after the last, or 0 after
    // a bad option, which it has told on stderr.
    int Next();
    const char* Value() const { return reader_.value(); }
    // The arguments that are not options, in order.
    std::vector<std::string> Operands() const;

    // Says on stderr what is wrong and how to get help; returns kExitUsage.
    int UsageError(const std::string& message) const;

private:
    std::string command_;  // "sunaro-dict build"
    std::vector<char*> args_;
    cmdline::OptionReader reader_;
};

// Says on stderr "sunaro-dict COMMAND: MESSAGE" and returns kExitFailure.
int Failure(const std::string& command, const std::string& message);

// Says on stderr what is wrong with the command line and how to get help;
// returns kExitUsage.
int UsageError(const std::string& command, const std::string& message);

// Reads the command line of a command whose one option is --help: -1, with
// the operands, to go on; otherwise the exit code (0 after the usage).
int HelpOrOperands(const std::string& command, const char* usage, int argc, char** argv,
                   std::vector<std::string>* operands);

}  // namespace dicttool
