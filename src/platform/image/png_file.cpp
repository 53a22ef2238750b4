// PNG files through libpng's simplified interface, as 8-bit RGB.
#include "platform/image/png_file.h"

#include <png.h>

#include <string_view>
#include <vector>

#include "platform/kernel/atomic_file.h"

namespace image {

using gdi::Pixel;
using gdi::Surface;

namespace {

// Ends a use of libpng that failed: its message as the reason.
bool Failed(png_image& image, std::string* why) {
    // The reason is copied out while `image` still holds it, and only then is the libpng state
    // released.
    if (why) *why = image.message[0] ? image.message : "libpng failed";
    png_image_free(&image);
    return false;
}

bool Refused(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string* why) {
    if (surface.empty()) return Refused(why, "cannot be written: the picture is empty");
    // Three bytes a pixel with no row padding, so 2 by 2 pixels take 12 bytes; the cast comes
    // first so that the product is not computed in int.
    std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    std::size_t i = 0;
    // The pixels lie row after row from the top, the order libpng expects; 0x00112233 becomes the
    // bytes 0x11, 0x22, 0x33.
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
        // Here `size` goes in as the room available and comes back as the bytes written, which is
        // the length passed on below.
        ok = png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    }
    png_image_free(&image);
    if (!ok) return Refused(why, "cannot be written: libpng cannot encode the picture");
    return kernel::ReplaceFileAtomically(path, std::string_view(encoded.data(), size), why);
}

bool ReadPng(const std::string& path, Surface& surface, std::string* why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return Failed(image, why);
    // Set after the header is read, which fills in the file's own format: libpng then converts
    // grey, palette or 16-bit pictures to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    // Checked before anything is allocated from the header's sizes; 32767 still passes, 32768 does
    // not.
    if (image.width == 0 || image.height == 0 || image.width > 32767 || image.height > 32767) {
        png_image_free(&image);
        return Refused(why, "the picture is empty or larger than 32767 pixels");
    }
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // With no background given, transparent pixels are blended onto the buffer, which the vector
    // has zeroed, so they come out over black.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return Failed(image, why);
    Surface out(static_cast<int>(image.width), static_cast<int>(image.height));
    std::size_t i = 0;
    for (int y = 0; y < out.height(); ++y) {
        Pixel* row = out.row(y);
        for (int x = 0; x < out.width(); ++x, i += 3)
            row[x] = (static_cast<Pixel>(rgb[i]) << 16) | (static_cast<Pixel>(rgb[i + 1]) << 8) | rgb[i + 2];
    }
    // Reached only after a full decode, so earlier failures never touch the caller's picture.
    surface = std::move(out);
    return true;
}

}  // namespace image
