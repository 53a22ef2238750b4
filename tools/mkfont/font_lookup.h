// Which font file a user means: a path (anything with a '/', or a file of
// that name in the current folder) stands for itself; anything else is a
// fontconfig name or pattern ("VL Gothic", "IPAGothic:style=Regular"), and
// fontconfig's best match for it is taken, as fc-match shows it.
#pragma once

#include <string>

namespace mkfont {

struct ChosenFont {
    std::string path;
    std::string family;  // fontconfig's family of the match; empty for a path
};

// False, with a message naming the font and the reason in `error`, when the
// path cannot be read as a regular file or fontconfig finds nothing.
bool ChooseFont(const std::string& name, ChosenFont& chosen, std::string& error);

}  // namespace mkfont
