// The glyph cache over a fuzzed glyph file: the first eight input bytes are
// four glyph indices to draw (misses fetch them from the file), the rest is
// written as the file. Each input starts from an unloaded cache.
#include <cstring>

#include "fuzz_input.h"
#include "glyph_font_fuzz.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_dc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseScratchFontFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    short indices[4] = {};
    std::size_t head = size < sizeof indices ? size : sizeof indices;
    std::memcpy(indices, data, head);
    fuzz::WriteGlyphFile(data + head, size - head);

    ResetGlyphCache();
    int loaded = LoadGlyphFont();
    FUZZ_CHECK(loaded == 0 || loaded == 1);

    static gdi::Surface surface(32, 32);
    HDC dc = gdi::CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 32, 32});
    FUZZ_CHECK(dc != 0);
    for (int i = 0; i < 4; ++i) {
        DrawGlyph16(dc, i * 5 - 4, i * 6 - 2, indices[i], RGB(255, 0, 0));
        if (loaded) FUZZ_CHECK(GlyphCache.fillCounter < kOnDemandSlots);
    }
    // A second draw of each is served from the cache or again from the file.
    for (int i = 0; i < 4; ++i) DrawGlyph16(dc, 8, 8, indices[i], RGB(0, 0, 255));
    gdi::DeleteSurfaceDC(dc);
    return 0;
}
