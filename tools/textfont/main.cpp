// sunaro-textfont: converts a bitmap font into the C++ source of one of the
// GDI layer's built-in text fonts.
//
//   sunaro-textfont --variable NAME --face FACE [--height N] [--ascent N] --output FILE.cpp FONT
//
// --height and --ascent give the cell, when it is to be taller than the
// strike: the metrics of the font it stands in for.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cell_font.h"
#include "font_source.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: sunaro-textfont --variable NAME --face FACE [--height N] [--ascent N] "
                 "--output FILE.cpp FONT\n");
    return 2;
}

// A cell size from 1 to the largest cell; 0 when it is not one.
int CellSize(const char* text) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    return end != text && !*end && n > 0 && n <= textfont::kMaxCellHeight ? static_cast<int>(n) : 0;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    textfont::SourceNames names;
    textfont::CellOptions cell;
    std::string output;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--variable") && hasValue) {
            names.variable = argv[++i];
        } else if (!std::strcmp(argv[i], "--face") && hasValue) {
            names.faceName = argv[++i];
        } else if (!std::strcmp(argv[i], "--height") && hasValue) {
            if (!(cell.height = CellSize(argv[++i]))) return Usage();
        } else if (!std::strcmp(argv[i], "--ascent") && hasValue) {
            if (!(cell.ascent = CellSize(argv[++i]))) return Usage();
        } else if (!std::strcmp(argv[i], "--output") && hasValue) {
            output = argv[++i];
        } else if (argv[i][0] != '-' && input.empty()) {
            input = argv[i];
        } else {
            return Usage();
        }
    }
    if (names.variable.empty() || names.faceName.empty() || output.empty() || input.empty()) return Usage();
    names.origin = BaseName(input);

    textfont::CellFont font;
    std::string error;
    if (!textfont::ReadCellFont(input, cell, font, error) ||
        !textfont::WriteFontSource(font, names, output, error)) {
        std::fprintf(stderr, "sunaro-textfont: %s\n", error.c_str());
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}
