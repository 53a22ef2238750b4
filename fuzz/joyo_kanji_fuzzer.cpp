// The Jouyou test on any two values: only their low eight bits may count,
// and a character outside the kanji rows always keeps the ordinary colour.
#include <cstring>

#include "fuzz_input.h"
#include "render/joyo_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned values[2] = {0, 0};
    std::memcpy(values, data, size < sizeof values ? size : sizeof values);
    int joyo = IsJoyoKanji(values[0], values[1]);
    FUZZ_CHECK(joyo == 0 || joyo == 1);
    FUZZ_CHECK(joyo == IsJoyoKanji(values[0] & 0xFF, values[1] & 0xFF));
    FUZZ_CHECK(joyo == IsJoyoKanji((values[0] | 0x80) & 0xFF, (values[1] | 0x80) & 0xFF));

    int joyo2010 = IsJoyo2010Kanji(values[0], values[1]);
    FUZZ_CHECK(joyo2010 == 0 || joyo2010 == 1);
    FUZZ_CHECK(joyo2010 == IsJoyo2010Kanji(values[0] & 0xFF, values[1] & 0xFF));

    unsigned row = values[0] & 0x7F;
    unsigned cell = values[1] & 0x7F;
    int ordinary = IsJoyoOrNonKanji(row, cell);
    if (row < 0x30 || row > 0x74) FUZZ_CHECK(ordinary == 1);
    if (IsJoyoKanji(row, cell)) FUZZ_CHECK(ordinary == 1);
    int ordinary2010 = IsJoyoOrNonKanjiInList(row, cell, kJoyoList2010);
    if (row < 0x30 || row > 0x74) FUZZ_CHECK(ordinary2010 == 1);
    if (IsJoyo2010Kanji(row, cell)) FUZZ_CHECK(ordinary2010 == 1);
    return 0;
}
