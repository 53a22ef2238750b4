/*
 * Reads an unsigned decimal number with std::from_chars, which accepts no sign or leading blank
 * here, so "-1" and " 5" give nothing.
 */
#include "number_option.h"

#include <charconv>

namespace dicttool {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace dicttool
