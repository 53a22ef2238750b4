// Command-line arguments of the commands: whole-number values, refused
// unless the whole text is a number within range, and options a command
// does not know.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dicttool {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max);

// Says on stderr which of `argv` is an option `command` does not know (any
// argument starting with '-' but "-" itself) and returns true; false when
// there is none.
bool RefuseUnknownOption(const char* command, int argc, char** argv);

}  // namespace dicttool
