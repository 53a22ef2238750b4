// Where surfaces keep their pixels, always handed out zeroed. A window's
// surface comes and goes with the window, a popup's with every popup, and
// fresh memory from the host costs a page fault for every 4 KB first
// written: so the large blocks a surface gives back are kept, a few of them,
// and handed to the next surface they can hold, cleared as they are given
// back (a popup's block is cleared as the popup closes, not as the next one
// opens: a kept block is all zero); a new one is fresh
// zero pages mapped from the host, which cost nothing until drawn on and go
// back to it whole. (Not from malloc: once a large block is freed, glibc
// serves blocks of that size from its heap, where calloc touches every page
// and the freed ones stay resident.) Large blocks carry their size in front
// of them, so one kept for a larger surface can serve a smaller one and
// still be given back whole.
//
// Header only, as the surface is: the displays present surfaces without
// linking the GDI layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace gdi {
namespace pixel_blocks_detail {

// Smaller blocks the host's allocator recycles well by itself.
inline constexpr std::size_t kLargeBlock = std::size_t{64} * 1024;
// Two: a window's surface and the copy a display may keep of it.
inline constexpr int kKeptBlocks = 2;
// Room in front of a large block for its size, keeping the pixels aligned.
inline constexpr std::size_t kHeader = alignof(std::max_align_t);

struct KeptBlock {
    unsigned char* start = nullptr;  // the header; the pixels follow it
    std::size_t bytes = 0;           // what the pixels may take
};

inline KeptBlock kept[kKeptBlocks];

inline std::size_t& SizeOf(unsigned char* start) {
    return *reinterpret_cast<std::size_t*>(start);
}

inline unsigned char* MapBlock(std::size_t bytes) noexcept {
    void* p = mmap(nullptr, kHeader + bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    auto* start = static_cast<unsigned char*>(p);
    SizeOf(start) = bytes;
    return start;
}

inline void UnmapBlock(unsigned char* start) noexcept {
    if (start) munmap(start, kHeader + SizeOf(start));
}

// Clears what a surface drew of its block: the pages it touched, which the
// host says are resident; pages it never touched are still the host's zero
// pages, and stay off the program's memory.
inline void ClearDrawn(unsigned char* block, std::size_t bytes) noexcept {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* first = reinterpret_cast<unsigned char*>(reinterpret_cast<std::uintptr_t>(block) & ~(page - 1));
    const std::size_t pages = (static_cast<std::size_t>(block + bytes - first) + page - 1) / page;
    unsigned char resident[512];
    for (std::size_t done = 0; done < pages;) {
        const std::size_t n = pages - done < sizeof resident ? pages - done : sizeof resident;
        unsigned char* from = first + done * page;
        if (mincore(from, n * page, resident) != 0) {
            std::memset(block, 0, bytes);
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!(resident[i] & 1)) continue;
            unsigned char* lo = from + i * page;
            unsigned char* hi = lo + page;
            if (lo < block) lo = block;
            if (hi > block + bytes) hi = block + bytes;
            if (lo < hi) std::memset(lo, 0, static_cast<std::size_t>(hi - lo));
        }
        done += n;
    }
}

inline void ReleaseKept() noexcept {
    for (KeptBlock& k : kept) {
        UnmapBlock(k.start);
        k = KeptBlock{};
    }
}

}  // namespace pixel_blocks_detail

// At least `bytes` zeroed bytes for pixels; throws std::bad_alloc when there
// are none.
inline void* TakePixelBlock(std::size_t bytes) {
    using namespace pixel_blocks_detail;
    if (bytes < kLargeBlock) {
        if (void* p = std::calloc(bytes ? bytes : 1, 1)) return p;
        throw std::bad_alloc();
    }
    // The smallest kept block that holds them, however much larger: only the
    // pages a surface draws on are ever resident, so the kept blocks grow to
    // the largest surfaces made and then serve every popup without a fault.
    KeptBlock* best = nullptr;
    for (KeptBlock& k : kept) {
        const bool fits = k.start && k.bytes >= bytes;
        if (fits && (!best || k.bytes < best->bytes)) best = &k;
    }
    if (best) {
        unsigned char* start = best->start;
        *best = KeptBlock{};
        return start + kHeader;
    }
    // None does: they go before a new one comes, so that keeping blocks
    // never adds to the most memory the surfaces take at once.
    ReleaseKept();
    unsigned char* start = MapBlock(bytes);
    if (!start) throw std::bad_alloc();
    return start + kHeader;
}

// Gives back a block from TakePixelBlock, with the same `bytes`.
inline void GivePixelBlock(void* block, std::size_t bytes) noexcept {
    using namespace pixel_blocks_detail;
    if (!block) return;
    if (bytes < kLargeBlock) {
        std::free(block);
        return;
    }
    unsigned char* start = static_cast<unsigned char*>(block) - kHeader;
    // The smallest kept block makes room when all are taken.
    KeptBlock* slot = &kept[0];
    for (KeptBlock& k : kept) {
        if (!k.start) {
            slot = &k;
            break;
        }
        if (k.bytes < slot->bytes) slot = &k;
    }
    if (slot->start && slot->bytes >= SizeOf(start)) {
        UnmapBlock(start);
        return;
    }
    UnmapBlock(slot->start);
    // Only the part the surface had can be drawn on; the rest is still zero.
    ClearDrawn(static_cast<unsigned char*>(block), bytes);
    *slot = KeptBlock{start, SizeOf(start)};
}

}  // namespace gdi
