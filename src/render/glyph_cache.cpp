// Loading the resident glyphs, finding a slot, and drawing a glyph with a
// fetch from the file on a miss.
//
// A read that stops short (a file shorter than the record) leaves the rest
// of the slot blank, never the bytes of the glyph it held before; a seek
// that fails reads nothing rather than the record at the old position.
#include "render/glyph_cache.h"

#include <cstring>

#include "datafiles/data_files.h"
#include "datafiles/data_folders.h"
#include "platform/gdi/ink_rows.h"
#include "platform/kernel/file_io.h"
#include "platform/kernel/global_memory.h"
#include "render/glyph_message.h"

GlyphCacheRecord GlyphCache;

namespace {

// The glyph file's path: looked for once, at load, by the data files' search
// order, and kept: FontFolder is fixed after start-up, so every miss of the
// cache opens the same file.
char glyphFontPath[kDataPathSize];

// Reads `count` bytes at `offset` into `buffer` and zeroes what the file did
// not supply.
void ReadRecords(HFILE file, LONG offset, BYTE* buffer, UINT count) {
    UINT got = 0;
    if (_llseek(file, offset, SEEK_FROM_START) == offset) {
        got = _lread(file, buffer, count);
        if (got == static_cast<UINT>(-1)) got = 0;
    }
    if (got < count) std::memset(buffer + got, 0, count - got);
}

HFILE OpenGlyphFile(void) {
    return _lopen(glyphFontPath, OF_READ);
}

// Where a slot's 32 bytes begin in the store.
BYTE* SlotBytes(BYTE* store, int slot) {
    return store + static_cast<std::size_t>(slot) * kGlyphBytes;
}

// Says what failed, unless a failure was told since the last fetch.
void TellFailure(LPCSTR text) {
    if (GlyphCache.failureTold) return;
    GlyphCache.failureTold = 1;
    ShowGlyphMessage(text);
}

bool IsGlyphIndex(short index) {
    return index > 0 && index < static_cast<short>(kGlyphIndexLimit);
}

// Records that `slot` now holds `index`, and no longer what it held.
void SetSlotCode(int slot, short index) {
    const short old = GlyphCache.codes[slot];
    if (IsGlyphIndex(old)) GlyphCache.slotOfGlyph[old] = 0;
    GlyphCache.codes[slot] = index;
    if (IsGlyphIndex(index)) GlyphCache.slotOfGlyph[index] = static_cast<short>(slot + 1);
}

// The scan of the code table in the order of search (the resident slots,
// then the others): the way to find the indices no glyph has, which the
// program never asks for.
int ScanCodes(short index) {
    for (int slot = kResidentFirstSlot; slot < kGlyphSlots; ++slot)
        if (GlyphCache.codes[slot] == index) return slot;
    for (int slot = 0; slot < kOnDemandSlots; ++slot)
        if (GlyphCache.codes[slot] == index) return slot;
    return -1;
}

}  // namespace

int LoadGlyphFont(void) {
    if (!FindGlyphFile(glyphFontPath)) return 0;
    HFILE file = OpenGlyphFile();
    if (file == HFILE_ERROR) return 0;
    HGLOBAL store = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(kGlyphSlots) * kGlyphBytes);
    BYTE* bytes = store ? static_cast<BYTE*>(GlobalLock(store)) : nullptr;
    if (!bytes) {
        if (store) GlobalFree(store);
        _lclose(file);
        return 0;
    }
    std::memset(bytes, 0, static_cast<size_t>(kGlyphSlots) * kGlyphBytes);
    std::memset(GlyphCache.codes, 0, sizeof GlyphCache.codes);
    std::memset(GlyphCache.slotOfGlyph, 0, sizeof GlyphCache.slotOfGlyph);
    ReadRecords(file, static_cast<LONG>(kGlyphBytes) * kResidentFirstGlyph,
                SlotBytes(bytes, kResidentFirstSlot), kResidentCount * kGlyphBytes);
    for (int i = 0; i < kResidentCount; ++i)
        SetSlotCode(kResidentFirstSlot + i, static_cast<short>(kResidentFirstGlyph + i));
    GlobalUnlock(store);
    GlyphCache.store = store;
    GlyphCache.loaded = 1;
    _lclose(file);
    return 1;
}

// A glyph is in one slot at most (a slot is filled only on a miss), so the
// slot the way back names is the first the scan would meet.
int FindGlyphSlot(short index) {
    if (!IsGlyphIndex(index)) return ScanCodes(index);
    return GlyphCache.slotOfGlyph[index] - 1;
}

void DrawGlyph16(HDC dc, int x, int y, short index, COLORREF colour) {
    if (!GlyphCache.loaded) return;
    if (static_cast<WORD>(index) >= kGlyphIndexLimit) return;

    int slot = FindGlyphSlot(index);
    BYTE* bytes = nullptr;
    if (slot >= 0) {
        bytes = static_cast<BYTE*>(GlobalLock(GlyphCache.store));
        if (!bytes) return;
    } else {
        HFILE file = OpenGlyphFile();
        if (file == HFILE_ERROR) {
            TellFailure("Can not Open Font 16");
            return;
        }
        bytes = static_cast<BYTE*>(GlobalLock(GlyphCache.store));
        if (!bytes) {
            TellFailure("Can not open Kanji Font 16");
            _lclose(file);
            return;
        }
        GlyphCache.failureTold = 0;
        GlyphCache.fillCounter = static_cast<WORD>((GlyphCache.fillCounter + 1) % kOnDemandSlots);
        slot = GlyphCache.fillCounter;
        SetSlotCode(slot, index);
        ReadRecords(file, static_cast<LONG>(kGlyphBytes) * index, SlotBytes(bytes, slot), kGlyphBytes);
        _lclose(file);
    }
    gdi::DrawInkRows16(dc, x, y, SlotBytes(bytes, slot), 16, colour);
    GlobalUnlock(GlyphCache.store);
}

void ResetGlyphCache(void) {
    if (GlyphCache.store) GlobalFree(GlyphCache.store);
    GlyphCache = GlyphCacheRecord{};
}
