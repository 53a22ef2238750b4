// The platform's file handles: _lopen / _llseek / _lread / _lwrite / _lclose.
// An HFILE is a small int issued by _lopen; HFILE_ERROR (-1) means failure.
// A handle not issued by _lopen, or already closed, is refused.
#pragma once

#include <cstddef>

#include "platform/kernel/wintypes.h"

using HFILE = int;
inline constexpr HFILE HFILE_ERROR = -1;

inline constexpr int OF_READ = 0;
inline constexpr int OF_WRITE = 1;
inline constexpr int OF_READWRITE = 2;

// Origins of _llseek.
inline constexpr int SEEK_FROM_START = 0;
inline constexpr int SEEK_FROM_CURRENT = 1;
inline constexpr int SEEK_FROM_END = 2;

// Opens an existing regular file; anything else in its place (a folder, a
// FIFO, a device) is refused without waiting. OF_WRITE and OF_READWRITE open
// it for writing too.
HFILE _lopen(LPCSTR path, int mode);
// The new position, or -1.
LONG _llseek(HFILE file, LONG offset, int origin);
// Bytes read (fewer at the end of the file), or (UINT)-1 on error.
UINT _lread(HFILE file, void* buffer, UINT count);
// Bytes written, or (UINT)-1 on error.
UINT _lwrite(HFILE file, const void* buffer, UINT count);
// 0, or HFILE_ERROR for a handle that names no open file.
HFILE _lclose(HFILE file);

namespace kernel {

// How many times _lopen succeeded since the start (tests count file opens).
std::size_t FileOpenCount();
// How many files are open now (leak checks).
std::size_t OpenFileCount();

}  // namespace kernel
