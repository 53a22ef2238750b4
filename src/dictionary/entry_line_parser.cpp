// The dictionary line parser. Delimiters are found byte by byte; a field
// longer than its slot keeps what fits, whole characters only, and the rest
// of it up to its delimiter is passed over.
#include <cstring>

#include "dictionary/entry_record.h"

EntryRecord currentEntry;

// Copies text from `p` into `field` (of `size` bytes) until a byte of `stops`
// or the end of the text, and ends it with a NUL. Returns the position of
// the byte that stopped the copy (the NUL at the end of the text included).
static const unsigned char* CopyField(const unsigned char* p, char* field, int size, const char* stops) {
    int length = 0;
    int trail = 0;  // the byte at p completes a two-byte character

    while (*p != 0 && std::strchr(stops, *p) == nullptr) {
        if (trail) {
            trail = 0;  // its room was kept when the lead byte was copied
        } else if (*p >= 0x80) {
            if (length + 2 > size - 1) break;
            trail = 1;
        } else if (length + 1 > size - 1) {
            break;
        }
        field[length++] = static_cast<char>(*p++);
    }
    field[length] = 0;
    // Whatever did not fit belongs to this field, not the next one.
    while (*p != 0 && std::strchr(stops, *p) == nullptr) p++;
    return p;
}

void CopyWholeCharacters(char* field, int size, const char* text) {
    CopyField(reinterpret_cast<const unsigned char*>(text), field, size, "");
}

int ParseEntryLine(const char* text, EntryRecord* record) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* stop;
    int g;

    std::memset(record, 0, sizeof(*record));

    p = CopyField(p, record->headword, kHeadwordSize, " ");
    if (*p == 0) return 1;
    p++;

    if (*p == '[') {
        p = CopyField(p + 1, record->reading, kReadingSize, "]");
        if (*p == 0) return 1;
        p++;
    }
    if (*p == 0) return 1;

    while (*p != 0 && *p != '/') p++;
    if (*p == 0) return 1;
    p++;

    for (g = 0; *p != '\n' && *p != '\r' && *p != '^';) {
        while (*p == ' ') p++;
        if (*p == 0) break;
        stop = CopyField(p, record->glosses[g], kGlossSize, "/\n^");
        // A gloss cut short by '^' is not part of the entry.
        if (*stop == '^') {
            record->glosses[g][0] = 0;
            break;
        }
        g++;
        record->glossCount = static_cast<std::int16_t>(g);
        if (*stop == 0 || g == kMaxGlosses) break;
        p = stop + 1;
    }
    return 1;
}
