// What the start says of a dictionary whose lines give no popup: an empty
// file, a file of lines that are not entries, or some such lines among good
// ones. The popup itself fails silently on such a line; without a word at
// start the user would see nothing happen and never learn why.
#pragma once

// Reads the lines a popup can show of the dictionary at `path` (the first
// kAssumedLineCount, split as ReadDictionaryLine splits them) and, when any
// of them gives no entry to show, writes one line saying so to stderr.
// Says nothing of a file that is missing or not a regular file. Returns the
// number of lines that give no entry (1 for an empty file).
int WarnOfLinesWithNoEntry(const char* path);
