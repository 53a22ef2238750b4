// Glyph drawing: a headword-length line of 37 Jouyou kanji, every glyph a
// cache hit, with the non-Jouyou test on and off; and one glyph that misses
// the cache every time, which costs an open, a seek and a read of the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "platform/gdi/surface.h"
#include "platform/gdi/surface_dc.h"
#include "render/glyph_cache.h"
#include "render/japanese_line.h"
#include "render/joyo_table.h"
#include "settings/settings.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0x80);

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

void BM_DrawJapaneseLineAllHits(benchmark::State& state) {
    if (!LoadDefaultGlyphFile(state)) return;
    JoyoFlag = static_cast<BYTE>(state.range(0));
    // 37 kanji: a whole first string of the table and two of the second.
    char line[75];
    std::memcpy(line, JoyoTable[0], 70);
    std::memcpy(line + 70, JoyoTable[1], 4);
    line[74] = '\0';
    Target target;
    DrawJapaneseLine(target.dc, 0, 0, line, kInk);  // fills the cache
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawJapaneseLine(target.dc, 0, 0, line, kInk));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 37);
}
BENCHMARK(BM_DrawJapaneseLineAllHits)->ArgName("joyo")->Arg(0)->Arg(1)->Arg(2);

void BM_DrawGlyph16Miss(benchmark::State& state) {
    if (!LoadDefaultGlyphFile(state)) return;
    Target target;
    // One glyph more than the 400 refill slots, in turn: every draw misses.
    short index = 1410;
    for (auto _ : state) {
        DrawGlyph16(target.dc, 0, 0, index, kInk);
        index = static_cast<short>(index == 1810 ? 1410 : index + 1);
    }
}
BENCHMARK(BM_DrawGlyph16Miss);

}  // namespace
