// The table behind HGLOBAL, shared by the memory calls and LoadResource.
#pragma once

#include <memory>

#include "platform/kernel/handle_table.h"
#include "platform/kernel/wintypes.h"

namespace kernel {

struct GlobalBlock {
    std::unique_ptr<unsigned char[]> bytes;
    DWORD size = 0;
    int locks = 0;
    // Set for a block made by LoadResource: the resource it holds and its use count.
    const void* resource = nullptr;
    int loads = 0;
};

HandleTable<HGLOBAL, GlobalBlock>& GlobalBlocks();

}  // namespace kernel
