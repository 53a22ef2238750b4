// Glyph drawing: a headword-length line of 37 Jouyou kanji, every glyph a
// cache hit, with the non-Jouyou test on and off, beside its floor (the same
// glyphs' ink stored pixel by pixel straight into a 32-bit surface); and one
// glyph that misses the cache every time, which costs an open, a seek and a
// read of the file, beside the bare open, pread and close of one record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "datafiles/data_files.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/surface_dc.h"
#include "platform/kernel/global_memory.h"
#include "render/glyph_cache.h"
#include "render/glyph_index.h"
#include "render/japanese_line.h"
#include "render/joyo_table.h"
#include "settings/settings.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0x80);
constexpr int kLineGlyphs = 37;

struct Target {
    gdi::Surface surface{640, 16, 0xFFFFFF};
    HDC dc = gdi::CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 640, 16});
    ~Target() { gdi::DeleteSurfaceDC(dc); }
};

bool LoadDefaultGlyphFile(benchmark::State& state) {
    ResetGlyphCache();
    std::snprintf(FontFolder, sizeof FontFolder, "%s", SUNARO_BUILD_DATA);
    if (LoadGlyphFont()) return true;
    state.SkipWithError("no glyph file in the build's data folder");
    return false;
}

// 37 kanji: a whole first string of the table and two of the second.
struct Line {
    char text[2 * kLineGlyphs + 1];
    Line() {
        std::memcpy(text, JoyoTable[0], 70);
        std::memcpy(text + 70, JoyoTable[1], 4);
        text[2 * kLineGlyphs] = '\0';
    }
};

void BM_DrawJapaneseLineAllHits(benchmark::State& state) {
    if (!LoadDefaultGlyphFile(state)) return;
    JoyoFlag = static_cast<BYTE>(state.range(0));
    const Line line;
    Target target;
    DrawJapaneseLine(target.dc, 0, 0, line.text, kInk);  // fills the cache
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawJapaneseLine(target.dc, 0, 0, line.text, kInk));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLineGlyphs);
}
BENCHMARK(BM_DrawJapaneseLineAllHits)->ArgName("joyo")->Arg(0)->Arg(1)->Arg(2);

// The floor of the line above: its glyphs' rows taken from a copy of the
// records, each ink pixel one store into the surface's rows.
void BM_InkStoreFloor(benchmark::State& state) {
    if (!LoadDefaultGlyphFile(state)) return;
    const Line line;
    Target target;
    DrawJapaneseLine(target.dc, 0, 0, line.text, kInk);
    BYTE records[kLineGlyphs][kGlyphBytes];
    const BYTE* store = static_cast<const BYTE*>(GlobalLock(GlyphCache.store));
    for (int g = 0; g < kLineGlyphs; ++g) {
        const unsigned char* c = reinterpret_cast<const unsigned char*>(line.text) + 2 * g;
        const int slot =
            FindGlyphSlot(JisToGlyphIndex(static_cast<WORD>(((c[0] & 0x7F) << 8) | (c[1] & 0x7F))));
        if (slot < 0) {
            state.SkipWithError("a line glyph is not in the cache");
            GlobalUnlock(GlyphCache.store);
            return;
        }
        std::memcpy(records[g], store + slot * kGlyphBytes, kGlyphBytes);
    }
    GlobalUnlock(GlyphCache.store);
    const gdi::Pixel ink = gdi::ToPixel(kInk);
    for (auto _ : state) {
        for (int g = 0; g < kLineGlyphs; ++g) {
            for (int r = 0; r < 16; ++r) {
                gdi::Pixel* row = target.surface.row(r) + 16 * g;
                unsigned w = records[g][2 * r] | (records[g][2 * r + 1] << 8);
                for (; w; w &= w - 1) row[std::countr_zero(w)] = ink;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLineGlyphs);
}
BENCHMARK(BM_InkStoreFloor);

// One glyph more than the 400 refill slots, in turn: every draw misses.
constexpr short kFirstMiss = 1410, kLastMiss = 1810;
short NextMiss(short index) {
    return index == kLastMiss ? kFirstMiss : static_cast<short>(index + 1);
}

void BM_DrawGlyph16Miss(benchmark::State& state) {
    if (!LoadDefaultGlyphFile(state)) return;
    Target target;
    short index = kFirstMiss;
    for (auto _ : state) {
        DrawGlyph16(target.dc, 0, 0, index, kInk);
        index = NextMiss(index);
    }
}
BENCHMARK(BM_DrawGlyph16Miss);

// The floor of a miss: the host's own open, pread and close of the same
// records, nothing else.
void BM_GlyphRecordReadFloor(benchmark::State& state) {
    const std::string path = std::string(SUNARO_BUILD_DATA) + "/" + kGlyphFileName;
    BYTE record[kGlyphBytes];
    short index = kFirstMiss;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("no glyph file in the build's data folder");
            return;
        }
        benchmark::DoNotOptimize(::pread(fd, record, sizeof record, static_cast<off_t>(kGlyphBytes) * index));
        ::close(fd);
        index = NextMiss(index);
    }
}
BENCHMARK(BM_GlyphRecordReadFloor);

}  // namespace
