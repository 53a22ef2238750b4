// PNG files through libpng's simplified interface, as 8-bit RGB.
#include "platform/image/png_file.h"

#include <png.h>

#include <string_view>
#include <vector>

#include "platform/kernel/atomic_file.h"

namespace image {

using gdi::Pixel;
using gdi::Surface;

bool WritePng(const Surface& surface, const std::string& path, std::string* why) {
    auto fail = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (surface.empty()) return fail("cannot be written: the picture is empty");
    std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    std::size_t i = 0;
    for (Pixel p : surface.pixels()) {
        rgb[i++] = static_cast<png_byte>(p >> 16);
        rgb[i++] = static_cast<png_byte>(p >> 8);
        rgb[i++] = static_cast<png_byte>(p);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    // The file is encoded in memory first (libpng gives its size on a first
    // call), then put in place by the one atomic writer.
    png_alloc_size_t size = 0;
    std::vector<char> encoded;
    bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0;
    if (ok) {
        encoded.resize(size);
        ok = png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    }
    png_image_free(&image);
    if (!ok) return fail("cannot be written: libpng cannot encode the picture");
    return kernel::ReplaceFileAtomically(path, std::string_view(encoded.data(), size), why);
}

bool ReadPng(const std::string& path, Surface& surface) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    if (image.width == 0 || image.height == 0 || image.width > 32767 || image.height > 32767) {
        png_image_free(&image);
        return false;
    }
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    Surface out(static_cast<int>(image.width), static_cast<int>(image.height));
    std::size_t i = 0;
    for (int y = 0; y < out.height(); ++y) {
        Pixel* row = out.row(y);
        for (int x = 0; x < out.width(); ++x, i += 3)
            row[x] = (static_cast<Pixel>(rgb[i]) << 16) | (static_cast<Pixel>(rgb[i + 1]) << 8) | rgb[i + 2];
    }
    surface = std::move(out);
    return true;
}

}  // namespace image
