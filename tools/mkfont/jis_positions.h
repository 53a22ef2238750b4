// The code positions of JIS X 0208 and the glyph file's record numbering.
//
// A JIS code is row byte high, cell byte low, each 0x21 to 0x7E ("kuten":
// row and cell 1 to 94, plus 0x20). The glyph file has one 32-byte record per
// position of rows 0x21 to 0x75 in row-cell order, 94 to a row, so record n
// is the code (0x21 + n / 94, 0x21 + n % 94). Of those 7,990 positions the
// standard assigns 6,879 characters; the others stay blank in the file.
#pragma once

#include <cstdint>

namespace mkfont {

inline constexpr int kRecordCount = 7990;
inline constexpr int kCellsPerRow = 94;
inline constexpr int kAssignedCount = 6879;

constexpr std::uint16_t JisOfRecord(int record) {
    return static_cast<std::uint16_t>(((0x21 + record / kCellsPerRow) << 8) | (0x21 + record % kCellsPerRow));
}

// True when JIS X 0208 assigns a character to the code.
bool IsAssignedJis(std::uint16_t jis);

}  // namespace mkfont
