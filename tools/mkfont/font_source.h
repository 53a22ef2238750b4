// A font read through FreeType, asked for the glyph of one JIS X 0208 code.
//
// Two kinds of font: a bitmap font in JIS encoding (as the X11 PCF kanji
// fonts, whose one charmap holds the raw JIS codes), looked up by the code
// itself; and a Unicode font, looked up by the code's character, found by
// converting its EUC-JP bytes (row and cell with bit 7 set) with iconv.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mkfont/glyph_record.h"

namespace mkfont {

enum class FontEncoding { Automatic, Jis, Unicode };

class FontSource {
public:
    // Opens the font and readies it for 16-pixel glyphs. On failure returns
    // null and puts a message in `error`.
    static std::unique_ptr<FontSource> Open(const std::string& path, FontEncoding encoding,
                                            std::string& error);
    virtual ~FontSource() = default;

    // The glyph of the code in a 16x16 record, or nothing when the font has
    // no glyph for it.
    virtual std::optional<GlyphRecord> Glyph(std::uint16_t jis) = 0;
    // "JIS" or "Unicode": how codes are looked up.
    virtual const char* EncodingName() const = 0;
};

}  // namespace mkfont
