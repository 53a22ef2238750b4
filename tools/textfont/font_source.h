// Writes a CellFont as the C++ source of one gdi::BitmapFont.
#pragma once

#include <string>

#include "cell_font.h"

namespace textfont {

struct SourceNames {
    std::string variable;  // e.g. kSystemFontData
    std::string faceName;  // e.g. System
    std::string origin;    // the font file, for the header comment
};

bool WriteFontSource(const CellFont& font, const SourceNames& names, const std::string& path,
                     std::string& error);

}  // namespace textfont
