// The two 8x8 patterns of the popup's frame, "BackBrush" (the outer band) and
// "InBrush" (the inner area), in silver (S), grey (G) and white (W).
//
// BackBrush: silver, except in each row y the pixel at x = 7 - y, grey, and the
// pixel at x = (8 - y) mod 8, white: a white-and-grey diagonal rising to the
// right. InBrush: even rows silver; odd rows white at even x, silver at odd x.
#include "resources/program_resources.h"

namespace resources {

const char* const kBackBrushMap[8] = {
    "WSSSSSSG",  //
    "SSSSSSGW",  //
    "SSSSSGWS",  //
    "SSSSGWSS",  //
    "SSSGWSSS",  //
    "SSGWSSSS",  //
    "SGWSSSSS",  //
    "GWSSSSSS",  //
};

const char* const kInBrushMap[8] = {
    "SSSSSSSS",  //
    "WSWSWSWS",  //
    "SSSSSSSS",  //
    "WSWSWSWS",  //
    "SSSSSSSS",  //
    "WSWSWSWS",  //
    "SSSSSSSS",  //
    "WSWSWSWS",  //
};

}  // namespace resources
