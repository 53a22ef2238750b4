// The dictionary file "sunaro.snr" and the choice of one of its lines.
//
// The file is never indexed: each popup finds it (in DictPath, else the
// folder the program started in, else the installed data folder), reads
// forward to the chosen line and closes it again.
// The number of lines is not counted in advance either: `lineCount` starts
// at 1000 and is lowered the first time a read runs past the end of the file.
//
// A line longer than 511 bytes is read in 511-byte pieces, each of which
// counts as a line; line ends reach `lineBuffer` as stored (LF or CR LF).
#pragma once

#include <cstdint>

#include "platform/kernel/wintypes.h"

inline constexpr int kLineBufferSize = 512;
inline constexpr std::int16_t kAssumedLineCount = 1000;

// The line last read, NUL-terminated, with its line end.
extern char lineBuffer[kLineBufferSize];
// The number of lines assumed to be in the file; only ever lowered.
extern std::int16_t lineCount;
// The mixing value of PickRandomLine: 0 at start, then the last mixed value.
extern DWORD lineMixValue;

// A line number from 1 to lineCount, or 0 (no line) once lineCount has been
// learned as 0 or less, as for an empty file.
int PickRandomLine();

// Reads line number `count` (from 1) of "sunaro.snr" into `buffer`, which
// holds kLineBufferSize bytes: the last line when count is beyond the end of
// the file, the empty text when count is 0. Returns 1 when the file was
// opened and read, 0 (with the empty text in `buffer`) when it could not be.
int ReadDictionaryLine(char* buffer, int count);
