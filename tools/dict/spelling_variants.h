// Telling a spelling variant from a synonym: EDICT often gives a meaning in
// British and American spelling side by side ("brightly-coloured",
// "brightly-colored"), which says nothing new to a learner and takes the
// room of a real synonym.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dicttool {

// True when `a` and `b` are one phrase spelled two ways: -our/-or,
// -ise/-ize, -yse/-yze, -tre/-ter, -ogue/-og, -mme/-m, -ence/-ense, ll/l,
// ae and oe/e, grey/gray, a few words of their own (plough/plow, tyre/tire)
// and hyphens or spaces between words (e-mail, email).
bool IsSpellingVariant(std::string_view a, std::string_view b);

// `synonyms` without the ones that only spell an earlier one another way.
std::vector<std::string> WithoutSpellingVariants(const std::vector<std::string>& synonyms);

}  // namespace dicttool
