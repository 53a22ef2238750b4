// A mixed line drawn onto a small memory surface with the glyph cache
// loaded. The first input byte chooses the pen's start (some of it left of
// the surface) and whether non-Jouyou kanji are marked; the rest is the text.
#include "fuzz_input.h"
#include "glyph_font_fuzz.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_dc.h"
#include "render/japanese_line.h"
#include "render/joyo_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseScratchFontFolder();
    fuzz::WritePatternGlyphFile();
    if (!LoadGlyphFont()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    int x = static_cast<int>(data[0] & 0x7F) * 8 - 64;
    JoyoFlag = data[0] >> 7;
    std::vector<char> text = fuzz::AsText(data + 1, size - 1);

    static gdi::Surface surface(160, 24);
    HDC dc = gdi::CreateSurfaceDC(&surface, POINT{0, 0}, RECT{0, 0, 160, 24});
    FUZZ_CHECK(dc != 0);
    int end = DrawJapaneseLine(dc, x, 4, text.data(), RGB(0, 0, 128));
    gdi::DeleteSurfaceDC(dc);
    FUZZ_CHECK(end >= x);
    // A tab moves at most eight columns, any other byte one.
    FUZZ_CHECK(end <= x + 64 * static_cast<int>(text.size()));
    return 0;
}
