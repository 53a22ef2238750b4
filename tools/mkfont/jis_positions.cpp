// The assigned ranges of JIS X 0208, by row and cell (1 to 94).
//
// Rows 1 to 8 are symbols, digits and Latin, kana, Greek, Cyrillic and box
// drawing, each with gaps; rows 16 to 47 the first kanji level (row 47 ends
// at cell 51); rows 48 to 84 the second (row 84 ends at cell 6). Rows 9 to 15
// and 85 are empty.
#include "mkfont/jis_positions.h"

namespace mkfont {
namespace {

struct CellRange {
    int row;
    int first;
    int last;
};

constexpr CellRange kSymbolRanges[] = {
    {1, 1, 94},                                                                    // punctuation and signs
    {2, 1, 14},  {2, 26, 33}, {2, 42, 48}, {2, 60, 74}, {2, 82, 89}, {2, 94, 94},  // more signs
    {3, 16, 25}, {3, 33, 58}, {3, 65, 90},                                         // digits, A-Z, a-z
    {4, 1, 83},                                                                    // hiragana
    {5, 1, 86},                                                                    // katakana
    {6, 1, 24},  {6, 33, 56},                                                      // Greek
    {7, 1, 33},  {7, 49, 81},                                                      // Cyrillic
    {8, 1, 32},                                                                    // box drawing
};

}  // namespace

bool IsAssignedJis(std::uint16_t jis) {
    const int rowByte = jis >> 8;
    const int cellByte = jis & 0xFF;
    if (rowByte < 0x21 || rowByte > 0x7E || cellByte < 0x21 || cellByte > 0x7E) return false;
    const int row = rowByte - 0x20;
    const int cell = cellByte - 0x20;
    if (row >= 16 && row <= 46) return true;
    if (row == 47) return cell <= 51;
    if (row >= 48 && row <= 83) return true;
    if (row == 84) return cell <= 6;
    for (const CellRange& r : kSymbolRanges) {
        if (r.row == row && cell >= r.first && cell <= r.last) return true;
    }
    return false;
}

}  // namespace mkfont
