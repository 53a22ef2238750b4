// JIS codes to glyph records: the record order, the ideographic space, the
// default glyph for codes out of range, and negative indices below row 0x21.
#include "render/glyph_index.h"

#include <gtest/gtest.h>

namespace {

struct IndexCase {
    WORD jis;
    short index;
};

TEST(JisToGlyphIndex, MapsCodesToRecords) {
    const IndexCase cases[] = {
        {0x2122, 1},    {0x2121, 129},   {0x2244, 129},  {0x2421, 282},  {0x2473, 364},
        {0x3021, 1410}, {0x4F53, 4374},  {0x7426, 7807}, {0x7521, 7896}, {0x757E, 7989},
        {0x7621, 179},  {0x2120, 179},   {0x217F, 179},  {0x0041, 179},  {0x0E31, -1770},
        {0x2021, -94},  {0x0121, -3008}, {0x207E, -1},   {0xFFFF, 179},  {0x2276, 179},
    };
    for (const IndexCase& c : cases) {
        EXPECT_EQ(JisToGlyphIndex(c.jis), c.index) << std::hex << "jis 0x" << c.jis;
    }
}

}  // namespace
