#include "small_icon.h"

namespace iconpng {

// Letters as in resources/pixel_map.h.
// clang-format off
const char* const kSmallIconMap[16] = {
    "................",
    "KKKKKKKKKKKKKK..",
    "KbbbbbbbbbbbbK..",
    "KbbbWbWbWbbbbKG.",
    "KKKKKKKKKKKKKKG.",
    "KWWWWKWWWWWWWKG.",
    "KWKKKKKKKWWWWKG.",
    "KWKWWWWWKWWWWKG.",
    "KWWWKKKKWWWWWKG.",
    "KWWWWWKWWWRRWKG.",
    "KWKKKKKKKRRRRKG.",
    "KWWWWWKWWRRRRKG.",
    "KWWWWWKWWWRRWKG.",
    "KWWWWKKWWWWWWKG.",
    "KKKKKKKKKKKKKKG.",
    ".GGGGGGGGGGGGGG.",
};
// clang-format on

}  // namespace iconpng
