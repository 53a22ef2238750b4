// The words shown last: the twenty entries the popups showed most lately,
// newest first, kept between runs in the file "recent" of the state folder
// ($XDG_STATE_HOME/sunaro, else ~/.local/state/sunaro).
//
// The file: the line "Sunaro recent words 1", then one line for each entry
// in the dictionary's own form (`headword [reading] /gloss/.../`, EUC-JP),
// every line ending in LF. It comes from outside and is read as such: only
// a regular file of at most kRecentFileLimit bytes that is exactly what this
// program writes is taken. Anything else there (another file, a link, a
// FIFO, a damaged list) leaves the list empty, is named in one line on
// stderr, and is left as it is: the words shown are then not kept that run.
// The file is replaced whole, through the kernel's atomic writer, on the
// main window's first tick once the list has rested kRecentSettleTime after
// a change (so a run of popups is written once, and never on a popup's way
// to the screen), and when the program ends.
#pragma once

#include <cstdint>

#include "dictionary/entry_record.h"
#include "platform/kernel/wintypes.h"

inline constexpr int kRecentWordCount = 20;
inline constexpr int kRecentFileLimit = 32 * 1024;
inline constexpr char kRecentFileName[] = "recent";
inline constexpr char kRecentFileHeader[] = "Sunaro recent words 1";
inline constexpr DWORD kRecentSettleTime = 2000;  // milliseconds

struct RecentWords {
    std::int16_t count;
    EntryRecord entries[kRecentWordCount];  // newest first
};

extern RecentWords recentWords;
// 0: the list lives in memory only and the file is neither read nor
// written (a snapshot run, which must not change what the user keeps).
extern WORD recentWordsKept;
// 1 when the list changed since the file was read or written, and when it
// last did (GetCurrentTime).
extern WORD recentWordsChanged;
extern DWORD recentWordsChangedAt;

// Puts the entry first; an older copy of the same word (headword and
// reading) goes, and the twenty-first drops off. 0, changing nothing, for an
// entry its line in the file would not give back (a field that holds a line
// end).
int RememberEntry(const EntryRecord* entry);
// Fills the list from the file, at start; a state folder that is not there
// yet is not made for it (nor is one that others can write read from).
void ReadRecentWords(void);
// Replaces the file with the list (the state folder made first, when
// missing) when it changed since it was read or written; 1 when the file
// then holds the list. Nothing is written before a start has looked at
// what stands in the file's place.
int WriteRecentWords(void);
// The same once the list has not changed for kRecentSettleTime; the tick's.
int WriteSettledRecentWords(void);

// The entry's line without its LF; its length, or 0 (the buffer empty)
// when the line would not give the same entry back.
int FormatEntryLine(const EntryRecord* entry, char* buffer, int size);
// The file's whole text for the list; its length, or -1 when it does not
// fit in `size` bytes.
int FormatRecentWords(const RecentWords* list, char* buffer, int size);
// The list from a file's text of `length` bytes; 1 when the text is exactly
// what FormatRecentWords writes for some list, else 0 with the list empty.
int ParseRecentWords(const char* text, int length, RecentWords* list);
