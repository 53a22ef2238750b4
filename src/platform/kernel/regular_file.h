// Opening the program's data files (settings, dictionary, glyph file, help)
// so that something else in their place can never stop the program: the
// open does not wait (a FIFO with no writer would block it for good), and
// only a regular file is kept. Anything else counts as a missing file.
#pragma once

#include <cstdio>

namespace kernel {

// A descriptor for reading (`flags` O_RDONLY) or also writing (O_WRONLY,
// O_RDWR), in blocking mode and closed on exec; -1 with errno set when the
// path cannot be opened or is not a regular file (ENOENT for a FIFO, a
// device or a folder, so callers treat it as missing).
int OpenRegularFile(const char* path, int flags);
// The same as a stdio stream for reading ("rb"); null on failure.
std::FILE* OpenRegularFileStream(const char* path);
// True when `path` is a regular file this process can read.
bool IsReadableRegularFile(const char* path);

}  // namespace kernel
