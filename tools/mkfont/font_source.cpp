// FreeType behind FontSource. Pitfalls of the X11 kanji fonts handled here:
// their single charmap (raw JIS codes, FT_ENCODING_NONE) must be selected
// before any lookup, as FreeType selects none by itself; and the 16-pixel
// strike must be selected before the ascender can place glyphs in the cell.
#include "mkfont/font_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <strings.h>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "euc_convert/euc_convert.h"

namespace mkfont {
namespace {

// Init must succeed before Glyph is called: it selects the charmap and the size, and sets the
// baseline and the kind of lookup that Glyph relies on. Open hands out no object whose Init
// failed.
class FreeTypeSource final : public FontSource {
public:
    // The face goes first, because FT_Done_FreeType also destroys the faces of its library. Either
    // pointer is still null when Init stopped early.
    ~FreeTypeSource() override {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }

    bool Init(const std::string& path, FontEncoding encoding, std::string& error) {
        if (FT_Init_FreeType(&library_)) return Fail(error, "cannot start FreeType");
        if (FT_New_Face(library_, path.c_str(), 0, &face_))
            return Fail(error, path + " is not a font FreeType reads");
        if (!SelectCharmap(encoding, error)) return false;
        if (!SelectSize(error)) return false;
        const FT_Size_Metrics& m = face_->size->metrics;
        const long height = m.ascender - m.descender;
        // The descender is negative, so the height is the sum of both parts, and the ratio cancels
        // FreeType's 1/64-pixel units. Ascender 896 and descender -128 give 16 * 896 / 1024 = 14,
        // the cell row of the baseline.
        baseline_ = height > 0 ? static_cast<int>(std::lround(16.0 * m.ascender / height)) : 14;
        return true;
    }

    std::optional<GlyphRecord> Glyph(std::uint16_t jis) override {
        // A code without a Unicode counterpart becomes 0 and is reported as having no glyph.
        const FT_ULong charCode = unicode_ ? euc::UnicodeOfJis(jis).value_or(0) : jis;
        if (charCode == 0) return std::nullopt;
        const FT_UInt index = FT_Get_Char_Index(face_, charCode);
        // Index 0 is FreeType's missing glyph; rendering it would fill the record with a
        // placeholder and count it as covered.
        if (index == 0) return std::nullopt;
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return std::nullopt;
        const FT_GlyphSlot slot = face_->glyph;
        GlyphRecord record{};
        const FT_Bitmap& bm = slot->bitmap;
        MonoBitmap mono{bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch};
        // Declared outside the branch because mono points into it until the glyph is placed.
        std::vector<std::uint8_t> converted;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            converted = GrayToMono(bm);
            mono.rows = converted.data();
            mono.pitch = (mono.width + 7) / 8;
        } else if (bm.pixel_mode != FT_PIXEL_MODE_MONO) {
            return std::nullopt;
        }
        // bitmap_top counts upwards from the baseline, so with baseline 14 a top of 12 starts at
        // row 2. A glyph without a buffer gives a blank record, which still counts as found.
        if (mono.rows) PlaceMonoBitmap(mono, slot->bitmap_left, baseline_ - slot->bitmap_top, record);
        return record;
    }

    const char* EncodingName() const override { return unicode_ ? "Unicode" : "JIS"; }

private:
    static bool Fail(std::string& error, std::string message) {
        error = std::move(message);
        return false;
    }

    bool HasJisRegistry() const {
        const char* encoding = nullptr;
        const char* registry = nullptr;
        if (FT_Get_BDF_Charset_ID(face_, &encoding, &registry) || !registry) return false;
        // Comparing eight characters accepts any year suffix, such as "JISX0208.1983".
        return strncasecmp(registry, "JISX0208", 8) == 0;
    }

    bool SelectCharmap(FontEncoding encoding, std::string& error) {
        if (encoding == FontEncoding::Automatic)
            encoding = HasJisRegistry() ||
                               (face_->num_charmaps == 1 && face_->charmaps[0]->encoding == FT_ENCODING_NONE)
                           ? FontEncoding::Jis
                           : FontEncoding::Unicode;
        if (encoding == FontEncoding::Jis) {
            if (face_->num_charmaps < 1) return Fail(error, "the font has no character map");
            // The first charmap serves when none has FT_ENCODING_NONE; among several that have it,
            // the last wins.
            FT_CharMap chosen = face_->charmaps[0];
            for (int i = 0; i < face_->num_charmaps; ++i) {
                if (face_->charmaps[i]->encoding == FT_ENCODING_NONE) chosen = face_->charmaps[i];
            }
            if (FT_Set_Charmap(face_, chosen))
                return Fail(error, "cannot select the font's JIS character map");
            return true;
        }
        if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE))
            return Fail(error, "the font has no Unicode character map");
        // Trying one code now reports a converter failure as an error of Init, not as an exception
        // out of a later Glyph call.
        try {
            (void)euc::UnicodeOfJis(0x2121);  // opens the converter
        } catch (const std::runtime_error& e) {
            return Fail(error, e.what());
        }
        unicode_ = true;
        return true;
    }

    // Bitmap fonts: the strike nearest 16 pixels high; outline fonts: a
    // 16-pixel em.
    bool SelectSize(std::string& error) {
        if (FT_IS_SCALABLE(face_)) {
            if (FT_Set_Pixel_Sizes(face_, 0, 16)) return Fail(error, "cannot size the font to 16 pixels");
            return true;
        }
        if (face_->num_fixed_sizes < 1)
            return Fail(error, "the font has neither outlines nor bitmap strikes");
        int best = 0;
        for (int i = 1; i < face_->num_fixed_sizes; ++i) {
            // The strict comparison keeps the earlier strike on a tie: of heights 14 and 18,
            // listed in that order, 14 stays.
            if (std::abs(face_->available_sizes[i].height - 16) <
                std::abs(face_->available_sizes[best].height - 16))
                best = i;
        }
        if (FT_Select_Size(face_, best)) return Fail(error, "cannot select the font's bitmap strike");
        return true;
    }

    // Packs 8-bit gray into the layout MonoBitmap expects, with values from 128 up as ink. The row
    // length must match the pitch Glyph sets: 17 pixels take 3 bytes.
    static std::vector<std::uint8_t> GrayToMono(const FT_Bitmap& bm) {
        const int pitch = (static_cast<int>(bm.width) + 7) / 8;
        // The extra byte keeps data() non-null even for an empty bitmap.
        std::vector<std::uint8_t> mono(static_cast<size_t>(pitch) * bm.rows + 1, 0);
        for (unsigned y = 0; y < bm.rows; ++y) {
            // With a negative pitch the top row is read from the end of the buffer: for 3 rows and
            // pitch -2, row 0 starts at byte 4.
            const unsigned char* row =
                bm.pitch >= 0 ? bm.buffer + y * bm.pitch : bm.buffer + (bm.rows - 1 - y) * -bm.pitch;
            for (unsigned x = 0; x < bm.width; ++x) {
                // Pixel x = 10 lands in byte 1 as 0x80 >> 2 = 0x20.
                if (row[x] >= 128) mono[y * pitch + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        return mono;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    bool unicode_ = false;
    int baseline_ = 14;
};

}  // namespace

std::unique_ptr<FontSource> FontSource::Open(const std::string& path, FontEncoding encoding,
                                             std::string& error) {
    auto source = std::make_unique<FreeTypeSource>();
    // On failure the half-built source is destroyed here, which releases whatever Init had opened.
    if (!source->Init(path, encoding, error)) return nullptr;
    return source;
}

}  // namespace mkfont
