// A small generated glyph file in a scratch folder, and a 16x16 surface to
// draw one glyph into.
//
// Record n has the word n in row 1 and nothing else, so a drawn glyph tells
// which record it came from; records 2000 to 2002 instead hold a single ink
// pixel in row 0 (bytes 01 00, 00 80 and 80 00).
#pragma once

#include <string>

#include "platform/gdi/surface.h"
#include "platform/kernel/wintypes.h"

namespace render_test {

inline constexpr int kFileRecords = 7990;

// The scratch folder for glyph files (created), under SUNARO_WINDIR.
std::string ScratchFolder();
// Writes the first `bytes` bytes of the generated glyph file to `path`.
void WriteGlyphFile(const std::string& path, long bytes = 32L * kFileRecords);
// Points FontFolder at `folder`.
void UseFontFolder(const std::string& folder);

// A surface with a DC over it, freed at the end of the scope.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    gdi::Surface& surface() { return surface_; }
    // Number of pixels that are not the background (0).
    int InkCount() const;
    // The word of row `row` of the 16x16 cell at (x, y), from its ink.
    unsigned RowWord(int x, int y, int row) const;

private:
    gdi::Surface surface_;
    HDC dc_;
};

}  // namespace render_test
