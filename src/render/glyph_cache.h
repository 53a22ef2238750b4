// The 16x16 glyph cache over the glyph file "lujis16.fnt".
//
// The file is a plain run of 32-byte records, one per JIS X 0208 position
// (see glyph_index.h): 16 rows, top first, row r the little-endian word at
// offset 2r, bit k the pixel in column k from the left; a set bit is ink.
//
// The cache holds 600 such records in one movable global block, locked only
// while it is read or filled, and a code table saying which glyph each slot
// holds (0: empty). Slots 400 to 483 hold the hiragana row, read once at
// load; slots 0 to 399 are refilled round-robin on misses, the fill counter
// naming the slot filled last. The file is found at load (by the data files'
// search order) and opened anew for every miss.
//
// A glyph is held by one slot at most, so beside the code table the cache
// keeps the way back, from each glyph index to its slot: the slot search
// costs one look-up instead of a scan. Only the cache's own functions write
// the code table, which keeps the two in step.
#pragma once

#include "platform/kernel/wintypes.h"

inline constexpr int kGlyphSlots = 600;
inline constexpr int kGlyphBytes = 32;
inline constexpr int kOnDemandSlots = 400;
inline constexpr int kResidentFirstSlot = 400;
inline constexpr int kResidentCount = 84;
inline constexpr short kResidentFirstGlyph = 282;  // JIS 0x2421, the first hiragana
inline constexpr WORD kGlyphIndexLimit = 8000;

struct GlyphCacheRecord {
    BOOL loaded;
    HGLOBAL store;             // kGlyphSlots * kGlyphBytes bytes
    short codes[kGlyphSlots];  // the glyph index held by each slot
    WORD fillCounter;          // the on-demand slot filled last, 0 to 399
    // A miss failed and said so: the next failures say nothing until a miss
    // fetches a glyph again, so a file gone missing is told once, not once
    // for every character drawn after it.
    BOOL failureTold;
    // For glyph indices 1 to 7999: 1 + the slot that holds it, 0 for none.
    short slotOfGlyph[kGlyphIndexLimit];
};

extern GlyphCacheRecord GlyphCache;

// Reads the resident hiragana run and marks the cache loaded. Returns 0,
// silently, when the file cannot be opened or the store not allocated.
int LoadGlyphFont(void);
// The slot that holds the glyph, resident slots first; -1 when none does.
// (An index no glyph has, such as 0 for an empty slot, is searched for.)
int FindGlyphSlot(short index);
// Draws the glyph's ink pixels in `colour` with its top-left at (x, y),
// fetching it from the file on a miss. Draws nothing while unloaded. A miss
// that cannot open the file or lock the store says so (glyph_message.h),
// once until a miss succeeds again.
void DrawGlyph16(HDC dc, int x, int y, short index, COLORREF colour);
// Back to the unloaded state of a fresh start, the store freed. The program
// loads once and never needs this; tests start each case from it.
void ResetGlyphCache(void);
