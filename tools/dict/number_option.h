// Whole-number command-line values, refused unless the whole text is a
// number within range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dicttool {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max);

}  // namespace dicttool
