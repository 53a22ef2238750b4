#include "platform/kernel/global_memory.h"

#include <cstring>
#include <new>

#include "platform/kernel/global_memory_table.h"
#include "platform/kernel/kernel_state.h"

namespace kernel {
namespace {

// A block's size is kept below 16 MB: far more than the program needs, and a
// size from bad data cannot exhaust the machine.
constexpr DWORD kLargestBlock = 16u << 20;

}  // namespace

HandleTable<HGLOBAL, GlobalBlock>& GlobalBlocks() {
    return detail::Kernel().memory.blocks;
}

std::size_t LiveGlobalBlocks() {
    return GlobalBlocks().live();
}

void SetGlobalAllocFailure(bool fail) {
    detail::Kernel().memory.allocFails = fail;
}

}  // namespace kernel

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    if (kernel::detail::Kernel().memory.allocFails || size > kernel::kLargestBlock) return HGLOBAL{};
    kernel::GlobalBlock block;
    // At least one byte, so a locked empty block still has an address.
    block.bytes.reset(new (std::nothrow) unsigned char[size ? size : 1]);
    if (!block.bytes) return HGLOBAL{};
    if (flags & GMEM_ZEROINIT) std::memset(block.bytes.get(), 0, size ? size : 1);
    block.size = size;
    return kernel::GlobalBlocks().add(std::move(block));
}

void* GlobalLock(HGLOBAL handle) {
    kernel::GlobalBlock* block = kernel::GlobalBlocks().get(handle);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    kernel::GlobalBlock* block = kernel::GlobalBlocks().get(handle);
    if (!block || block->locks == 0) return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    kernel::GlobalBlock* block = kernel::GlobalBlocks().get(handle);
    if (!block || block->locks > 0) return handle;
    kernel::GlobalBlocks().remove(handle);
    return HGLOBAL{};
}

DWORD GlobalSize(HGLOBAL handle) {
    const kernel::GlobalBlock* block = kernel::GlobalBlocks().get(handle);
    return block ? block->size : 0;
}
