// sunaro-mkabout: draws the About picture from the glyph file and writes it
// as a C++ source holding the bytes of an 8-bit DIB of 271 x 194 with a
// 256-entry colour table, and, when asked, as a PNG to look at.
//
//   sunaro-mkabout --glyphs lujis16.fnt --output about_picture.cpp [--png FILE]
#include <cstdio>
#include <cstring>
#include <string>

#include "mkabout/dib.h"
#include "mkabout/quantize.h"
#include "mkabout/scene.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: sunaro-mkabout --glyphs FONT --output SOURCE [--png FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string glyphs, output, png;
    for (int i = 1; i < argc; ++i) {
        std::string* target = nullptr;
        if (std::strcmp(argv[i], "--glyphs") == 0)
            target = &glyphs;
        else if (std::strcmp(argv[i], "--output") == 0)
            target = &output;
        else if (std::strcmp(argv[i], "--png") == 0)
            target = &png;
        if (!target || i + 1 >= argc) return Usage();
        *target = argv[++i];
    }
    if (glyphs.empty() || (output.empty() && png.empty())) return Usage();

    std::string error;
    mkabout::GlyphFile font;
    if (!font.load(glyphs, error)) {
        std::fprintf(stderr, "sunaro-mkabout: %s\n", error.c_str());
        return 1;
    }
    const mkabout::Indexed picture = mkabout::Quantize(mkabout::DrawScene(font));
    const bool ok = (output.empty() ||
                     mkabout::WriteSource(
                         output, mkabout::MakeDib8(picture, mkabout::kPictureWidth, mkabout::kPictureHeight),
                         "resources", "kSunaroPicture", error)) &&
                    (png.empty() ||
                     mkabout::WritePng(png, picture, mkabout::kPictureWidth, mkabout::kPictureHeight, error));
    if (!ok) {
        std::fprintf(stderr, "sunaro-mkabout: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
