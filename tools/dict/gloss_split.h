// Splitting a gloss too long for a popup line into whole phrases: EDICT
// writes one sense's meanings as a list ("to be based at (a location, an
// organization); to be stationed at"), so a long gloss is split at its own
// separators rather than cut in mid-phrase.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dicttool {

// The glosses `gloss` becomes, each at most `limit` bytes: split at "; ",
// then a part still too long at ", ", never inside brackets, and neighbouring
// parts joined again while they fit. Nothing when some phrase alone is longer
// than `limit`, so that the gloss cannot be shown whole.
std::optional<std::vector<std::string>> SplitGloss(const std::string& gloss, std::size_t limit);

// True when the round and square brackets of `text` pair up.
bool BracketsBalance(std::string_view text);

}  // namespace dicttool
