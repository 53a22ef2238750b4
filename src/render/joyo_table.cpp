// The Jouyou tables, generated at build time from the UTF-8 lists of the
// 1981 Jouyou kanji and of the kanji added in 2010, and the lookups on them.
// Each lookup asks a set of its list's characters that the compiler makes
// from the tables: the answer a scan of them gives, in one step.
#include "render/joyo_table.h"

#include <cstddef>
#include <cstdint>

constexpr const char* const JoyoTable[kJoyoStringCount] = {
#include "joyo_table_data.inc"
};

namespace {

constexpr const char* const JoyoAdditions2010[] = {
#include "joyo_additions_data.inc"
};

// 勺 錘 銑 脹 匁: in the list of 1981, dropped in 2010.
constexpr char JoyoRemovals2010[] = "\xBC\xDB\xBF\xEE\xC1\xAD\xC4\xB1\xCC\xE8";

// One bit per pair of bytes, whose high bits do not count: row (lead &
// 0x7F), bit (trail & 0x7F).
struct JoyoSet {
    std::uint64_t rows[128][2] = {};

    constexpr bool has(unsigned lead, unsigned trail) const {
        const unsigned t = trail & 0x7Fu;
        return (rows[lead & 0x7Fu][t >> 6] >> (t & 63)) & 1u;
    }
    constexpr void set(unsigned char lead, unsigned char trail, bool in) {
        const unsigned t = trail & 0x7Fu;
        const std::uint64_t bit = std::uint64_t{1} << (t & 63);
        std::uint64_t& word = rows[lead & 0x7Fu][t >> 6];
        word = in ? word | bit : word & ~bit;
    }
};

constexpr JoyoSet MakeJoyo1981() {
    JoyoSet set;
    for (const char* text : JoyoTable) {
        for (const char* place = text; place < text + std::ptrdiff_t{2} * kJoyoPlacesPerString; place += 2) {
            const unsigned char lead = static_cast<unsigned char>(place[0]);
            const unsigned char trail = static_cast<unsigned char>(place[1]);
            // A place whose bytes lack the high bit (the padding) never matches.
            if (lead >= 0x80 && trail >= 0x80) set.set(lead, trail, true);
        }
    }
    return set;
}

constexpr JoyoSet kJoyo1981 = MakeJoyo1981();

// Calls f(lead, trail) for each two-byte character of the EUC-JP `text`.
template <class F>
constexpr void ForEachCharacter(const char* text, F f) {
    for (; text[0] != 0 && text[1] != 0; text += 2) {
        f(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1]));
    }
}

// The list of 1981 without the removals, with the additions.
constexpr JoyoSet MakeJoyo2010() {
    JoyoSet set = kJoyo1981;
    ForEachCharacter(JoyoRemovals2010,
                     [&](unsigned char lead, unsigned char trail) { set.set(lead, trail, false); });
    for (const char* text : JoyoAdditions2010) {
        ForEachCharacter(text, [&](unsigned char lead, unsigned char trail) { set.set(lead, trail, true); });
    }
    return set;
}

constexpr JoyoSet kJoyo2010 = MakeJoyo2010();

}  // namespace

int IsJoyoKanji(unsigned first, unsigned second) {
    return kJoyo1981.has(first, second) ? 1 : 0;
}

int IsJoyo2010Kanji(unsigned first, unsigned second) {
    return kJoyo2010.has(first, second) ? 1 : 0;
}

int IsJoyoOrNonKanji(unsigned row, unsigned cell) {
    return IsJoyoOrNonKanjiInList(row, cell, kJoyoList1981);
}

int IsJoyoOrNonKanjiInList(unsigned row, unsigned cell, unsigned list) {
    const unsigned char r = static_cast<unsigned char>(row);
    if (r < 0x30 || r > 0x74) return 1;
    return (list & 0xFF) == kJoyoList2010 ? IsJoyo2010Kanji(r, cell) : IsJoyoKanji(r, cell);
}
