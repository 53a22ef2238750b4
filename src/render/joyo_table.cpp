// The Jouyou tables, generated at build time from the UTF-8 lists of the
// 1981 Jouyou kanji and of the kanji added in 2010, and the lookups on them.
#include "render/joyo_table.h"

const char* const JoyoTable[kJoyoStringCount] = {
#include "joyo_table_data.inc"
};

const char* const JoyoAdditions2010[kJoyoAdditionStringCount] = {
#include "joyo_additions_data.inc"
};

// 勺 錘 銑 脹 匁: in the list of 1981, dropped in 2010.
const char JoyoRemovals2010[] = "\xBC\xDB\xBF\xEE\xC1\xAD\xC4\xB1\xCC\xE8";

namespace {

// 1 when the two bytes (bit 7 set) are a character of the EUC-JP `text`.
int HoldsCharacter(const char* text, unsigned char lead, unsigned char trail) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p[0] != 0 && p[1] != 0;
         p += 2) {
        if (p[0] == lead && p[1] == trail) return 1;
    }
    return 0;
}

}  // namespace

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

int IsJoyo2010Kanji(unsigned first, unsigned second) {
    const unsigned char lead = static_cast<unsigned char>(first | 0x80);
    const unsigned char trail = static_cast<unsigned char>(second | 0x80);
    if (IsJoyoKanji(lead, trail)) return !HoldsCharacter(JoyoRemovals2010, lead, trail);
    for (const char* text : JoyoAdditions2010) {
        if (HoldsCharacter(text, lead, trail)) return 1;
    }
    return 0;
}

int IsJoyoOrNonKanji(unsigned row, unsigned cell) {
    return IsJoyoOrNonKanjiInList(row, cell, kJoyoList1981);
}

int IsJoyoOrNonKanjiInList(unsigned row, unsigned cell, unsigned list) {
    const unsigned char r = static_cast<unsigned char>(row);
    if (r < 0x30 || r > 0x74) return 1;
    return (list & 0xFF) == kJoyoList2010 ? IsJoyo2010Kanji(r, cell) : IsJoyoKanji(r, cell);
}
