// PCF files carry one charmap (here ISO 8859-1) and one strike. FreeType
// selects neither by itself for every driver, so both are selected before
// any lookup. Mono bitmaps have the leftmost pixel in the top bit of a byte;
// glyph index 0 of a PCF face is its default character.
#include "cell_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace textfont {
namespace {

struct Library {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// Renders glyph `index` into `cell` (height rows); false when it cannot.
bool RenderCell(FT_Face face, FT_UInt index, const CellFont& font, std::uint16_t* cell, int& advance) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.rows > 0) return false;
    advance = static_cast<int>(g->advance.x >> 6);
    for (unsigned r = 0; r < b.rows; ++r) {
        const int y = font.ascent - g->bitmap_top + static_cast<int>(r);
        if (y < 0 || y >= font.height) continue;
        const unsigned char* src = b.buffer + static_cast<long>(r) * b.pitch;
        for (unsigned c = 0; c < b.width; ++c) {
            const int x = g->bitmap_left + static_cast<int>(c);
            if (x < 0 || x >= 16) continue;
            if (src[c >> 3] & (0x80u >> (c & 7))) cell[y] |= static_cast<std::uint16_t>(0x8000u >> x);
        }
    }
    return true;
}

}  // namespace

bool ReadCellFont(const std::string& path, CellFont& font, std::string& error) {
    Library ft;
    if (FT_Init_FreeType(&ft.lib)) {
        error = "cannot start FreeType";
        return false;
    }
    if (FT_New_Face(ft.lib, path.c_str(), 0, &ft.face)) {
        error = "cannot open " + path + " as a font";
        return false;
    }
    FT_Face face = ft.face;
    if (face->num_charmaps < 1 || FT_Set_Charmap(face, face->charmaps[0])) {
        error = path + " has no charmap";
        return false;
    }
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0)) {
        error = path + " has no bitmap strike";
        return false;
    }
    font.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    font.height = font.ascent - static_cast<int>(face->size->metrics.descender >> 6);
    if (font.height <= 0 || font.height > 32) {
        error = path + ": unusable strike height " + std::to_string(font.height);
        return false;
    }
    font.rows.assign(256u * static_cast<unsigned>(font.height), 0);

    std::vector<std::uint16_t>& fallback = font.defaultRows;
    fallback.assign(static_cast<std::size_t>(font.height), 0);
    int& fallbackAdvance = font.defaultAdvance;
    if (!RenderCell(face, 0, font, fallback.data(), fallbackAdvance) || fallbackAdvance <= 0 ||
        fallbackAdvance > 16) {
        error = path + ": cannot render the default glyph";
        return false;
    }
    for (unsigned code = 0; code < 256; ++code) {
        std::uint16_t* cell = font.rows.data() + code * static_cast<unsigned>(font.height);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        int advance = 0;
        if (index != 0 && RenderCell(face, index, font, cell, advance) && advance > 0 && advance <= 16) {
            font.present[code] = true;
            font.advance[code] = static_cast<std::uint8_t>(advance);
            continue;
        }
        std::copy(fallback.begin(), fallback.end(), cell);
        font.advance[code] = static_cast<std::uint8_t>(fallbackAdvance);
    }
    return true;
}

}  // namespace textfont
