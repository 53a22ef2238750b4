// The program's icon "SUNARO": a small popup card, its dark-blue title bar
// over a white page with the kanji 字 ("character") and a red sun, on a grey
// shadow. 32 x 32 pixels in the sixteen colours of pixel_map.h; '.' is
// transparent.
#include "resources/program_resources.h"

namespace resources {

// clang-format off
const char* const kSunaroIconMap[32] = {
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKK...",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbbK...",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbbK...",
    ".KbbbbbbbWbWbWbWbWbWbbbbbbbbKGG.",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbbKGG.",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbbKGG.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKGG.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWKWWWWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWKWWWWWWWWWWWWWWWWKGG.",
    ".KWWKKKKKKKKKKKKKKWWWWWWWWWWKGG.",
    ".KWWKWWWWWWWWWWWWKWWWWWWWWWWKGG.",
    ".KWWKWWWWWWWWWWWWKWWWWWWWWWWKGG.",
    ".KWWWWWKKKKKKKKWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWWWKWWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWKKWWWWWWWWRRRRWWWKGG.",
    ".KWWWWWWWWWKWWWWWWWWRRRRRRWWKGG.",
    ".KWWKKKKKKKKKKKKKKKRRRRRRRRWKGG.",
    ".KWWWWWWWWWKWWWWWWWRRRRRRRRWKGG.",
    ".KWWWWWWWWWKWWWWWWWRRRRRRRRWKGG.",
    ".KWWWWWWWWWKWWWWWWWRRRRRRRRWKGG.",
    ".KWWWWWWWWWKWWWWWWWWRRRRRRWWKGG.",
    ".KWWWWWWWWWKWWWWWWWWWRRRRWWWKGG.",
    ".KWWWWWWWWKKWWWWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKGG.",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKGG.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKGG.",
    "....GGGGGGGGGGGGGGGGGGGGGGGGGGG.",
    "....GGGGGGGGGGGGGGGGGGGGGGGGGGG.",
    "................................",
};
// clang-format on

}  // namespace resources
