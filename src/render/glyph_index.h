// From a JIS X 0208 code to the number of its record in the glyph file.
//
// A JIS code is the row byte high and the cell byte low, each 0x21 to 0x7E
// for a valid character. Records run in row-cell order, 94 to a row, record
// 0 being 0x2121. Out-of-range codes take record 179 (the eighth-note sign)
// and the ideographic space takes the blank record 129.
#pragma once

#include "platform/kernel/wintypes.h"

// A whole glyph file holds the records of rows 0x21 to 0x75.
inline constexpr int kGlyphFileRecords = 7990;
inline constexpr short kGlyphOutOfRange = 179;
inline constexpr short kGlyphIdeographicSpace = 129;

// The glyph index, 1 to 7,989 for rows 0x21 to 0x75; rows 0x01 to 0x20 give
// negative indices, for which no glyph is fetched.
short JisToGlyphIndex(WORD jis);
