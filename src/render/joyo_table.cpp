// The Jouyou table, generated at build time from the UTF-8 list of the 1981
// Jouyou kanji, and the lookups on it.
#include "render/joyo_table.h"

const char* const JoyoTable[kJoyoStringCount] = {
#include "joyo_table_data.inc"
};

int IsJoyoKanji(unsigned first, unsigned second) {
    const unsigned char lead = static_cast<unsigned char>(first | 0x80);
    const unsigned char trail = static_cast<unsigned char>(second | 0x80);
    for (const char* text : JoyoTable) {
        const unsigned char* place = reinterpret_cast<const unsigned char*>(text);
        for (int i = 0; i < kJoyoPlacesPerString; ++i, place += 2) {
            if (place[0] == lead && place[1] == trail) return 1;
        }
    }
    return 0;
}

int IsJoyoOrNonKanji(unsigned row, unsigned cell) {
    const unsigned char r = static_cast<unsigned char>(row);
    if (r < 0x30 || r > 0x74) return 1;
    return IsJoyoKanji(r, cell);
}
