// TextOut, GetTextExtent and GetTextMetrics over the built-in bitmap fonts.
// A font row is a 16-bit word with the leftmost pixel in the top bit.
#include <bit>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/gdi_text.h"
#include "platform/gdi/ink_store.h"
#include "platform/gdi/stock_objects.h"

using namespace gdi::detail;

namespace gdi::detail {

// Falls back to the built-in system font when the context's font handle doesn't resolve to a font
// object, so callers need no null check.
const BitmapFont& FontOf(const DeviceContext& dc) {
    const GdiObject* f = ObjectOf(dc.state.font, ObjectKind::Font);
    return f ? *f->font.font : kSystemFontData;
}

}  // namespace gdi::detail

namespace {

// One character's cell, at most 16 columns of its advance.
void DrawCell(DeviceContext& d, const gdi::BitmapFont& font, unsigned char ch, int x, int y, gdi::Pixel ink) {
    // Glyphs lie one after another, height rows each, counted from character code 0 and not from
    // firstChar: with a height of 16, 'A' (65) starts at row 1040.
    const std::uint16_t* rows = font.rows + static_cast<std::size_t>(ch) * font.height;
    // A row word holds only 16 pixels, so a wider advance is cut here; TextOut still steps by the
    // full advance.
    const int advance = font.advance[ch] < 16 ? font.advance[ch] : 16;
    auto row = [rows](int r) { return rows[r]; };
    StoreInk<LeftmostBit::kHigh>(*d.target, d.state.clip, x, y, advance, font.height, row, ink);
}

// The columns from the cell's left edge to its last inked one.
int InkColumns(const gdi::BitmapFont& font, unsigned char ch) {
    const std::uint16_t* rows = font.rows + static_cast<std::size_t>(ch) * font.height;
    std::uint16_t ink = 0;
    for (int r = 0; r < font.height; ++r) ink |= rows[r];
    // ORing the rows leaves a bit for each column inked anywhere, and the lowest set bit is the
    // rightmost column: 0xA000 has 13 trailing zeros, giving 3 columns.
    return ink ? 16 - std::countr_zero(ink) : 0;
}

}  // namespace

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    DeviceContext* d = DcOf(dc);
    if (!d || (!text && count > 0)) return FALSE;
    if (count <= 0 || IsEmpty(d->state.clip)) return TRUE;
    const gdi::BitmapFont& font = FontOf(*d);
    const gdi::Pixel ink = ToDevice(d->state.textColour);
    int sx = x + d->state.origin.x;
    const int sy = y + d->state.origin.y;
    // The background covers the whole run and goes down before the glyphs, which would otherwise
    // be painted over.
    if (d->state.bkMode == OPAQUE) {
        int width = 0;
        // Without the cast, codes above 127 would index the table negatively where char is signed.
        for (int i = 0; i < count; ++i) width += font.advance[static_cast<unsigned char>(text[i])];
        FillSurfaceSolid(*d, Intersect(RECT{sx, sy, sx + width, sy + font.height}, d->state.clip),
                         ToDevice(d->state.bkColour));
    }
    for (int i = 0; i < count; ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        DrawCell(*d, font, ch, sx, sy, ink);
        sx += font.advance[ch];
    }
    return TRUE;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
    const DeviceContext* d = DcOf(dc);
    if (!d) return 0;
    const gdi::BitmapFont& font = FontOf(*d);
    long width = 0;
    for (int i = 0; text && i < count; ++i) width += font.advance[static_cast<unsigned char>(text[i])];
    // The width has to fit the low word: unclamped, 70000 would wrap to 4464.
    if (width > 0xFFFF) width = 0xFFFF;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font.height)));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    const DeviceContext* d = DcOf(dc);
    if (!d || !metrics) return FALSE;
    const gdi::BitmapFont& f = FontOf(*d);
    TEXTMETRIC tm{};
    tm.tmHeight = f.height;
    tm.tmAscent = f.ascent;
    tm.tmDescent = f.height - f.ascent;
    tm.tmInternalLeading = f.internalLeading;
    tm.tmAveCharWidth = f.averageWidth;
    tm.tmMaxCharWidth = f.maxWidth;
    tm.tmWeight = f.weight;
    tm.tmFirstChar = f.firstChar;
    tm.tmLastChar = f.lastChar;
    tm.tmDefaultChar = f.defaultChar;
    tm.tmBreakChar = ' ';
    // The flag's sense is inverted in the Windows API: TMPF_FIXED_PITCH set means variable pitch.
    tm.tmPitchAndFamily = f.fixedPitch ? 0 : TMPF_FIXED_PITCH;
    tm.tmCharSet = 0;  // ANSI
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    *metrics = tm;
    return TRUE;
}

namespace gdi {

int TextInkWidth(HDC dc, LPCSTR text, int count) {
    const DeviceContext* d = DcOf(dc);
    if (!d || !text) return 0;
    const BitmapFont& font = FontOf(*d);
    int x = 0, right = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        // Blank characters leave right alone but still move x, so inner spaces count and trailing
        // ones don't: an inked width of 7 followed by a space stays 7.
        if (const int ink = InkColumns(font, ch)) right = x + ink;
        x += font.advance[ch];
    }
    return right;
}

}  // namespace gdi
