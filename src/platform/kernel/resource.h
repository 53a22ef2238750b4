// The program's resources: named data the platform loads by name, matched
// without regard to case. The program's resources library provides one static
// table and registers it before WinMain runs; the layer that understands a
// type interprets its bytes (gdi: bitmaps and icons as DIBs; user: menus and
// dialog templates as the structs of platform/user/templates.h).
#pragma once

#include <cstddef>
#include <span>

#include "platform/kernel/wintypes.h"

namespace kernel {

enum class ResourceType : WORD {
    Cursor = 1,
    Bitmap = 2,  // a DIB: BITMAPINFOHEADER, colour table, bottom-up rows
    Icon = 3,    // a DIB of 32 x 64: the 16-colour image, then the 1-bit AND mask
    Menu = 4,    // a user::MenuTemplate
    Dialog = 5,  // a user::DialogTemplate
};

struct Resource {
    ResourceType type;
    const char* name;
    const void* data;
    std::size_t size;
};

// Adds a table to the program's resources (the table must outlive the run).
void RegisterResources(std::span<const Resource> table);
// Forgets every registered table (tests).
void ClearResources();
// The first resource of the type whose name equals `name` ignoring case, or null.
const Resource* FindProgramResource(ResourceType type, const char* name);

}  // namespace kernel
