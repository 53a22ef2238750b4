/*
 * Leads from a resource's name to a handle, and from the handle to a memory block with its bytes.
 * FindResource issues the handle, and Named turns it back into the registry entry for
 * SizeofResource and LoadResource. The block itself records its entry and load count, which is how
 * LoadResource finds it again and FreeResource tells when to remove it.
 */
#include "platform/kernel/resource_api.h"

#include <cstring>
#include <map>

#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/handle_table.h"

namespace {

// One HRSRC per resource, kept for the run, so finding a resource again and
// again (at every paint) issues no new handles.
struct Found {
    const kernel::Resource* resource;
};
kernel::HandleTable<HRSRC, Found>& FoundTable() {
    static kernel::HandleTable<HRSRC, Found> table;
    return table;
}
std::map<const kernel::Resource*, HRSRC>& FoundIndex() {
    static std::map<const kernel::Resource*, HRSRC> index;
    return index;
}

const kernel::Resource* Named(HRSRC handle) {
    const Found* found = FoundTable().get(handle);
    return found ? found->resource : nullptr;
}

}  // namespace

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    auto typeId = reinterpret_cast<std::uintptr_t>(type);
    // Only a type number from 1 to 0xFFFF passes; a pointer to a type's name normally lies above
    // that and is refused before the cast narrows it.
    if (!name || typeId == 0 || typeId > 0xFFFF) return HRSRC{};
    const kernel::Resource* r = kernel::FindProgramResource(static_cast<kernel::ResourceType>(typeId), name);
    if (!r) return HRSRC{};
    auto [at, added] = FoundIndex().try_emplace(r);
    // try_emplace leaves handle 0 in a new entry, filled here; an entry whose handle the table no
    // longer knows gets a fresh one.
    if (added || !FoundTable().get(at->second)) at->second = FoundTable().add(Found{r});
    return at->second;
}

DWORD SizeofResource(HINSTANCE, HRSRC handle) {
    const kernel::Resource* r = Named(handle);
    return r ? static_cast<DWORD>(r->size) : 0;
}

HGLOBAL LoadResource(HINSTANCE, HRSRC handle) {
    const kernel::Resource* r = Named(handle);
    if (!r || !r->data) return HGLOBAL{};
    auto& blocks = kernel::GlobalBlocks();
    HGLOBAL loaded{};
    blocks.forEach([&](HGLOBAL h, kernel::GlobalBlock& b) {
        if (b.resource == r && !loaded) loaded = h;
    });
    if (loaded) {
        ++blocks.get(loaded)->loads;
        return loaded;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(r->size));
    if (!block) return HGLOBAL{};
    kernel::GlobalBlock* b = blocks.get(block);
    std::memcpy(b->bytes.get(), r->data, r->size);
    b->resource = r;
    b->loads = 1;
    return block;
}

void* LockResource(HGLOBAL loaded) {
    return GlobalLock(loaded);
}

BOOL FreeResource(HGLOBAL loaded) {
    kernel::GlobalBlock* b = kernel::GlobalBlocks().get(loaded);
    // A block that did not come from LoadResource has no resource and is refused, so plain global
    // memory cannot be freed this way.
    if (!b || !b->resource) return TRUE;
    if (b->loads > 1) {
        --b->loads;
        return FALSE;
    }
    // A locked resource is refused, as a locked block is: its bytes are in use.
    if (b->locks > 0) return TRUE;
    kernel::GlobalBlocks().remove(loaded);
    return FALSE;
}
