// Telling what encoding a dictionary's text is in. The program draws EUC-JP
// only; a file saved as UTF-8 or Shift_JIS draws as garbage, so the
// dictionary tool and the program's start say so instead.
#pragma once

enum TextEncoding { kEncodingEucJp = 0, kEncodingUtf8 = 1, kEncodingShiftJis = 2, kEncodingUnknown = 3 };

// EUC-JP when every byte of 0x80 or more belongs to an EUC-JP character
// (plain ASCII counts as EUC-JP); otherwise UTF-8 or Shift_JIS when the text
// is sound in it, else unknown. A character cut by the end of `length` bytes
// counts as sound, so a sample of a file may end anywhere.
int GuessTextEncoding(const char* text, int length);

// "EUC-JP", "UTF-8", "Shift_JIS" or "an unknown encoding".
const char* TextEncodingName(int encoding);

// Looks at the first lines of the dictionary at `path` and, when they are not
// EUC-JP, writes one line saying so to stderr. Says nothing for a file that
// is EUC-JP, missing, or not a regular file. Returns the encoding guessed
// (kEncodingEucJp when there was nothing to look at).
int WarnIfDictionaryNotEucJp(const char* path);
