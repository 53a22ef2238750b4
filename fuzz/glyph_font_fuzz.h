// A glyph file for the renderer's fuzz targets, in their scratch folder,
// made the glyph fonts' folder: the input's own bytes, or a made-up file
// whose every record is a different pattern.
#pragma once

#include <cstring>
#include <vector>

#include "fuzz_input.h"
#include "render/glyph_cache.h"
#include "settings/settings.h"

namespace fuzz {

inline void UseScratchFontFolder() {
    std::strncpy(FontFolder, ScratchFolder().c_str(), kFontFolderSize - 1);
    FontFolder[kFontFolderSize - 1] = '\0';
}

inline void WriteGlyphFile(const std::uint8_t* data, std::size_t size) {
    WriteWholeFile(ScratchFolder() + "/lujis16.fnt", data, size);
}

inline void WritePatternGlyphFile() {
    std::vector<std::uint8_t> file(static_cast<std::size_t>(kGlyphIndexLimit) * kGlyphBytes);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
    WriteGlyphFile(file.data(), file.size());
}

}  // namespace fuzz
