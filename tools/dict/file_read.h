// Opening the files the tool reads (EDICT, kanjidic, a dictionary) so that
// something else in their place never stops it: the open does not wait, so a
// FIFO cannot hang it; only a regular file is read, so a device cannot feed
// it for ever; and a file larger than a bound is refused.
#pragma once

#include <cstdint>
#include <string>

namespace dicttool {

// A descriptor open for reading, or -1 with the reason in `why` ("No such
// file or directory", "not a regular file", "larger than 64 MB, more than
// WHAT holds").
int OpenForReading(const std::string& path, std::uintmax_t maxBytes, const char* what, std::string* why);

// The whole file in `text`; false with the reason when it cannot be read.
bool ReadWholeFile(const std::string& path, std::uintmax_t maxBytes, const char* what, std::string* text,
                   std::string* why);

// "larger than N MB, more than WHAT holds": the end of a refusal.
std::string TooLarge(std::uintmax_t maxBytes, const char* what);

}  // namespace dicttool
