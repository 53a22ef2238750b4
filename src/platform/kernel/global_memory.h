// Global memory blocks behind 16-bit HGLOBAL handles. A block is locked to
// reach its bytes (GlobalLock gives the address) and unlocked after; the lock
// count is kept per block. A block freed while locked is refused, and a stale
// handle is refused by every call.
#pragma once

#include <cstddef>

#include "platform/kernel/wintypes.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
// A block meant for another program (the clipboard's); kept like any other.
inline constexpr UINT GMEM_DDESHARE = 0x2000;

// A new block of `size` bytes (zero-filled with GMEM_ZEROINIT), or 0.
HGLOBAL GlobalAlloc(UINT flags, DWORD size);
// The block's address, its lock count raised; null for a bad handle.
void* GlobalLock(HGLOBAL block);
// Lowers the lock count; returns TRUE while the block stays locked, FALSE
// when it is now unlocked or the handle is bad.
BOOL GlobalUnlock(HGLOBAL block);
// Frees an unlocked block and returns 0; returns the handle itself (failure)
// for a locked block or a bad handle.
HGLOBAL GlobalFree(HGLOBAL block);
// The block's size in bytes, 0 for a bad handle.
DWORD GlobalSize(HGLOBAL block);

namespace kernel {

// How many blocks are alive (leak checks in tests).
std::size_t LiveGlobalBlocks();
// Makes every GlobalAlloc fail while set (tests of the out-of-memory paths).
void SetGlobalAllocFailure(bool fail);

}  // namespace kernel
