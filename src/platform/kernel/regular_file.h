// Opening the program's data files (settings, dictionary, glyph file, help)
// so that something else in their place can never stop the program: the
// open does not wait (a FIFO with no writer would block it for good), and
// only a regular file is kept. Anything else counts as a missing file.
#pragma once

#include <sys/stat.h>

#include <cstdio>

#include "platform/kernel/file_descriptor.h"

namespace kernel {

// A descriptor for reading (`flags` O_RDONLY) or also writing (O_WRONLY,
// O_RDWR), in blocking mode and closed on exec; none, with errno set, when
// the path cannot be opened or is not a regular file (ENOENT for a FIFO, a
// device or a folder, so callers treat it as missing). When `info` is not
// null it receives the file's status on success.
[[nodiscard]] FileDescriptor OpenRegularFile(const char* path, int flags, struct stat* info = nullptr);
// The same as a stdio stream for reading ("rb"); null on failure.
[[nodiscard]] std::FILE* OpenRegularFileStream(const char* path);

}  // namespace kernel
