// A shuffle that gives the same order for the same seed on every standard
// library: std::mt19937's output is fixed by the standard, but
// std::shuffle and the distributions are not.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace dicttool {

// A number from 0 to `bound` inclusive, without modulo bias.
std::uint32_t UniformUpTo(std::mt19937& generator, std::uint32_t bound);

// Fisher-Yates from the back, each swap partner drawn with UniformUpTo.
void SeededShuffle(std::vector<std::string>& items, std::uint32_t seed);

}  // namespace dicttool
