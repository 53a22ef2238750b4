/*
 * Turns the quantized picture into files. MakeDib8 lays out the bitmap bytes that WriteSource
 * prints as a C++ array, while WritePng encodes the picture straight from its palette and indices.
 * Both writers fill a temporary file named after the target and end in Commit, which renames or
 * removes it; a failure comes back as false with a message in `error`.
 */
#include "mkabout/dib.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace mkabout {
namespace {

constexpr int kPelsPerMetre = 2913;  // 74 dots per inch

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first, so 40 is written as 28 00 00 00 on any host.
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Written beside the target and renamed, so a failed run leaves no
// half-written file for the build to take as done.
bool Commit(const std::string& temporary, const std::string& path, bool ok, std::string& error) {
    // A failed write skips the rename. Both kinds of failure then remove the temporary file and
    // leave an earlier target as it was.
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    error = "cannot write " + path;
    return false;
}

}  // namespace

std::vector<std::uint8_t> MakeDib8(const Indexed& picture, int width, int height) {
    // Rounds the row up to a multiple of 4: width 271 gives 272, one padding byte per row.
    const unsigned stride = (static_cast<unsigned>(width) + 3u) & ~3u;
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<unsigned>(width));
    Put32(out, static_cast<unsigned>(height));
    Put16(out, 1);  // planes
    Put16(out, 8);  // bits per pixel
    Put32(out, 0);  // no compression
    Put32(out, stride * static_cast<unsigned>(height));
    Put32(out, kPelsPerMetre);
    Put32(out, kPelsPerMetre);
    // Readers will expect 256 table entries before the pixels, so the palette must hold exactly
    // that many.
    Put32(out, 0);  // colours used: 0 means all 256
    Put32(out, 0);  // colours important
    for (const Rgb8& c : picture.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    // A positive height in the header means the bottom row is stored first, so the rows are taken
    // from last to first.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = picture.index.data() + static_cast<std::size_t>(y) * width;
        out.insert(out.end(), row, row + width);
        // Appends the zero padding, which is nothing when the width is already a multiple of 4.
        out.resize(out.size() + (stride - static_cast<unsigned>(width)), 0);
    }
    return out;
}

bool WriteSource(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& ns,
                 const std::string& name, std::string& error) {
    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::trunc);
    // A const at namespace scope is private to its source file in C++, so the generated
    // definitions say extern to let other sources link to them. The alignment allows the header's
    // 32-bit fields to be read in place.
    out << "// Made at build time by sunaro-mkabout: the About picture as an 8-bit DIB.\n"
        << "#include <cstddef>\n\nnamespace " << ns << " {\n\n"
        << "alignas(4) extern const unsigned char " << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the conversion to unsigned, the stream would write each byte as a character and
        // not as a number. A new line starts after 20 values.
        out << (i % 20 == 0 ? "\n   " : "") << ' ' << unsigned(bytes[i]) << ',';
    }
    out << "\n};\nextern const std::size_t " << name << "Size = sizeof " << name << ";\n\n}  // namespace "
        << ns << "\n";
    // Closing flushes what is still buffered and can itself fail, so the stream is tested after
    // it.
    out.close();
    return Commit(temporary, path, static_cast<bool>(out), error);
}

bool WritePng(const std::string& path, const Indexed& picture, int width, int height, std::string& error) {
    const std::string temporary = path + ".tmp";
    // Owns the file, so it is closed on whichever way the function is left.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Nothing with a destructor may be made between setjmp and a libpng
    // error's longjmp back to it.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    // Changed after setjmp and read after a possible longjmp, which keeps its value reliable only
    // when it is volatile.
    volatile bool ok = false;
    // setjmp gives 0 on the first pass. A libpng error comes back here with another value, skips
    // the block and leaves `ok` false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgb8& c = picture.palette[picture.index[static_cast<std::size_t>(y) * width + x]];
                row[3 * x] = c.r;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.b;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    // Also reached when one of the structures could not be made; libpng accepts the null pointers.
    png_destroy_write_struct(&png, &info);
    // The flush stands first so that it runs whatever `ok` is, and it catches a write that fails
    // late, such as on a full disk.
    const bool written = std::fflush(file.get()) == 0 && ok;
    // Closed before Commit, so the file is complete when it is renamed.
    file.reset();
    return Commit(temporary, path, written, error);
}

}  // namespace mkabout
