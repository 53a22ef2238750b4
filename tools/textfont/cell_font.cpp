// PCF files carry one charmap (Unicode, whose first 256 codes are ISO 8859-1)
// and one strike. FreeType selects neither by itself for every driver, so
// both are selected before any lookup. Mono bitmaps have the leftmost pixel
// in the top bit of a byte; glyph index 0 of a PCF face is its default
// character. The copyright, the pixel size and the weight come from the
// font's BDF properties where it has them.
#include "cell_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <algorithm>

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

enum class Cell { Drawn, Unusable, TooLarge };

// Renders glyph `index` into `cell` (font.height rows) with its ink moved
// into its advance.
Cell RenderCell(FT_Face face, FT_UInt index, const CellFont& font, std::uint16_t* cell, int& advance) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return Cell::Unusable;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& b = g->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.rows > 0) return Cell::Unusable;
    // Ink left of the origin (j's hook) is moved right, and the advance grows
    // by as much, so the space to the next glyph stays what the font gives.
    const int shift = std::max(0, -g->bitmap_left);
    const int left = g->bitmap_left + shift;
    advance = static_cast<int>(g->advance.x >> 6) + shift;
    if (b.width > 0) advance = std::max(advance, left + static_cast<int>(b.width));
    if (advance <= 0) return Cell::Unusable;
    if (advance > kMaxCellWidth) return Cell::TooLarge;
    for (unsigned r = 0; r < b.rows; ++r) {
        const int y = font.ascent - g->bitmap_top + static_cast<int>(r);
        if (y < 0 || y >= font.height) return Cell::TooLarge;
        const unsigned char* src = b.buffer + static_cast<long>(r) * b.pitch;
        for (unsigned c = 0; c < b.width; ++c) {
            if (src[c >> 3] & (0x80u >> (c & 7)))
                cell[y] |= static_cast<std::uint16_t>(0x8000u >> (left + static_cast<int>(c)));
        }
    }
    return Cell::Drawn;
}

std::string AtomProperty(FT_Face face, const char* name) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(face, name, &p) || p.type != BDF_PROPERTY_TYPE_ATOM || !p.u.atom) return {};
    return p.u.atom;
}

int IntegerProperty(FT_Face face, const char* name) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(face, name, &p)) return 0;
    if (p.type == BDF_PROPERTY_TYPE_INTEGER) return static_cast<int>(p.u.integer);
    if (p.type == BDF_PROPERTY_TYPE_CARDINAL) return static_cast<int>(p.u.cardinal);
    return 0;
}

}  // namespace

bool ReadCellFont(const std::string& path, const CellOptions& options, CellFont& font, std::string& error) {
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
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = -static_cast<int>(face->size->metrics.descender >> 6);
    font.ascent = options.ascent ? options.ascent : ascent;
    font.height = options.height ? options.height : font.ascent + descent;
    if (font.ascent < ascent || font.height - font.ascent < descent) {
        error = path + ": the cell is smaller than the strike (ascent " + std::to_string(ascent) +
                ", descent " + std::to_string(descent) + ")";
        return false;
    }
    if (font.height <= 0 || font.height > kMaxCellHeight) {
        error = path + ": unusable cell height " + std::to_string(font.height);
        return false;
    }
    font.pixelSize = IntegerProperty(face, "PIXEL_SIZE");
    if (font.pixelSize <= 0) font.pixelSize = ascent + descent;
    const std::string weight = AtomProperty(face, "WEIGHT_NAME");
    font.weight = (weight == "Bold" || weight == "bold") ? 700 : 400;
    font.copyright = AtomProperty(face, "COPYRIGHT");
    font.rows.assign(256u * static_cast<unsigned>(font.height), 0);

    font.defaultRows.assign(static_cast<std::size_t>(font.height), 0);
    if (RenderCell(face, 0, font, font.defaultRows.data(), font.defaultAdvance) != Cell::Drawn) {
        error = path + ": cannot render the default glyph into the cell";
        return false;
    }
    for (unsigned code = 0; code < 256; ++code) {
        std::uint16_t* cell = font.rows.data() + code * static_cast<unsigned>(font.height);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        int advance = 0;
        const Cell drawn = index ? RenderCell(face, index, font, cell, advance) : Cell::Unusable;
        if (drawn == Cell::TooLarge) {
            error = path + ": the glyph of byte " + std::to_string(code) + " does not fit the cell";
            return false;
        }
        if (drawn == Cell::Drawn) {
            font.present[code] = true;
            font.advance[code] = static_cast<std::uint8_t>(advance);
            continue;
        }
        std::copy(font.defaultRows.begin(), font.defaultRows.end(), cell);
        font.advance[code] = static_cast<std::uint8_t>(font.defaultAdvance);
    }
    return true;
}

}  // namespace textfont
