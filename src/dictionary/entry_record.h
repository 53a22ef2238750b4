// One dictionary entry as a popup shows it, and the parser that fills it
// from a dictionary line.
//
// A line is `headword [reading] /gloss/gloss/.../` and its line end: the
// headword runs to the first space, the bracketed reading must follow that
// space at once, and everything up to the first '/' after it is skipped.
// '^' ends the gloss list wherever it stands.
//
// Text is EUC-JP: a byte 0x80 to 0xFF is the lead byte of a two-byte
// character and the byte after it completes it. A field too long for its
// slot is cut at a character boundary, never between a lead byte and the
// byte after it.
#pragma once

#include <cstdint>

inline constexpr int kHeadwordSize = 120;
inline constexpr int kReadingSize = 60;
inline constexpr int kGlossSize = 60;
inline constexpr int kMaxGlosses = 10;

struct EntryRecord {
    char headword[kHeadwordSize];  // up to 119 bytes
    char reading[kReadingSize];    // up to 59 bytes; may be empty
    char glosses[kMaxGlosses][kGlossSize];
    std::int16_t glossCount;  // slots at and beyond it are not read
};

// The entry of the popup being prepared or shown.
extern EntryRecord currentEntry;

// Copies as many whole characters of `text` as fit into `field` (of `size`
// bytes) and ends it with a NUL: the rule every field of the record is cut by.
void CopyWholeCharacters(char* field, int size, const char* text);

// Fills `record` from the NUL-terminated `text` (a line, perhaps still with
// its LF or CR LF). Malformed lines give partial entries. Returns 1.
int ParseEntryLine(const char* text, EntryRecord* record);
