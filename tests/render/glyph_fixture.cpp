// The generated glyph file and the drawing canvas of the render tests.
#include "render/glyph_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/gdi/surface_dc.h"
#include "settings/settings.h"

namespace render_test {

// The name is fixed, so tests that share SUNARO_WINDIR share this folder and overwrite each
// other's glyph file.
std::string ScratchFolder() {
    const char* windir = std::getenv("SUNARO_WINDIR");
    std::filesystem::path folder = windir ? windir : std::filesystem::temp_directory_path().string();
    folder /= "glyphs";
    std::filesystem::create_directories(folder);
    return folder.string();
}

void WriteGlyphFile(const std::string& path, long bytes) {
    // The whole image is built zeroed in memory and cut to length on writing, so bytes must not
    // exceed 32 * 7990 = 255680.
    std::vector<unsigned char> file(32u * kFileRecords, 0);
    for (int n = 0; n < kFileRecords; ++n) {
        unsigned char* record = file.data() + 32 * n;
        if (n >= 2000 && n <= 2002) {
            static const unsigned char kRow0[3][2] = {{0x01, 0x00}, {0x00, 0x80}, {0x80, 0x00}};
            record[0] = kRow0[n - 2000][0];
            record[1] = kRow0[n - 2000][1];
        } else {
            // Low byte first: record 1000 (0x03E8) gets E8 03, which RowWord reads back as 1000.
            record[2] = static_cast<unsigned char>(n);
            record[3] = static_cast<unsigned char>(n >> 8);
        }
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // A failure returns from this function only; the calling test goes on.
    ASSERT_NE(out, nullptr) << path;
    std::fwrite(file.data(), 1, static_cast<size_t>(bytes), out);
    std::fclose(out);
}

void UseFontFolder(const std::string& folder) {
    // Strictly less, to leave room for the terminator; snprintf would otherwise cut the path
    // short.
    ASSERT_LT(folder.size(), sizeof FontFolder);
    std::snprintf(FontFolder, sizeof FontFolder, "%s", folder.c_str());
}

// The DC is given a pointer to surface_, so surface_ has to be declared, and thus constructed,
// before dc_.
Canvas::Canvas(int width, int height)
    : surface_(width, height, 0),
      dc_(gdi::CreateSurfaceDC(&surface_, POINT{0, 0}, RECT{0, 0, width, height})) {}

Canvas::~Canvas() {
    // Runs before the members are destroyed, so the DC goes while its surface still exists.
    gdi::DeleteSurfaceDC(dc_);
}

int Canvas::InkCount() const {
    int count = 0;
    for (gdi::Pixel p : surface_.pixels()) count += p != 0;
    return count;
}

unsigned Canvas::RowWord(int x, int y, int row) const {
    unsigned word = 0;
    for (int c = 0; c < 16; ++c) {
        // Bit 0 is the leftmost column, the same order as in the glyph file. The 16 columns from x
        // must lie on the surface.
        if (surface_.at(x + c, y + row) != 0) word |= 1u << c;
    }
    return word;
}

}  // namespace render_test
