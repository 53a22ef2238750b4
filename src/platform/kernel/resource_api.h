// The platform's resource calls over the program's resource registry
// (resource.h). A resource type is given the platform's way, as a small
// number made into a name by MAKEINTRESOURCE (RT_BITMAP, ...).
//
// LoadResource gives a global memory block holding a copy of the resource's
// bytes; loading a resource that is already loaded gives the same block
// again with its use count raised, so a resource loaded at every paint does
// not pile up blocks. FreeResource lowers the count and frees the block at 0.
#pragma once

#include <cstdint>

#include "platform/kernel/global_memory.h"
#include "platform/kernel/resource.h"
#include "platform/kernel/wintypes.h"

inline LPCSTR MAKEINTRESOURCE(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
inline const LPCSTR RT_CURSOR = MAKEINTRESOURCE(1);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCE(2);
inline const LPCSTR RT_ICON = MAKEINTRESOURCE(3);
inline const LPCSTR RT_MENU = MAKEINTRESOURCE(4);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCE(5);

// The resource of that type and name (case ignored), or 0.
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
// A block with the resource's bytes, or 0.
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
// The loaded resource's bytes (locks the block; GlobalUnlock undoes it).
void* LockResource(HGLOBAL loaded);
// Returns FALSE when the resource was released, TRUE for a bad handle.
BOOL FreeResource(HGLOBAL loaded);  // a locked block is refused (TRUE) at its last use
// The resource's size in bytes, 0 for a bad handle.
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);
