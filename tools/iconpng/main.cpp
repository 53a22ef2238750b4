// sunaro-iconpng [--size N] OUTPUT.png: writes the program's icon "SUNARO"
// as a PNG with transparency, for the desktop's menus, at N x N pixels (32,
// the icon's own size, by default; icon_scale.h says how other sizes are made).
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "icon_dib.h"
#include "icon_scale.h"
#include "platform/kernel/resource.h"
#include "resources/pixel_map.h"
#include "resources/program_resources.h"
#include "small_icon.h"

int main(int argc, char** argv) {
    int size = 32;
    if (argc == 4 && std::strcmp(argv[1], "--size") == 0) {
        // atoi gives 0 for text that is not a number, and the range check below then refuses it.
        size = std::atoi(argv[2]);
        // Moves OUTPUT.png to argv[1], where it stands when no size is given, so both forms share
        // the check and the code after it.
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: sunaro-iconpng [--size 16..1024] OUTPUT.png\n");
        return 2;
    }
    resources::RegisterProgramResources();
    const kernel::Resource* icon = kernel::FindProgramResource(kernel::ResourceType::Icon, "SUNARO");
    if (!icon) {
        std::fprintf(stderr, "sunaro-iconpng: the program has no icon \"SUNARO\"\n");
        return 1;
    }
    iconpng::Rgba art;
    iconpng::Rgba small;
    iconpng::Rgba rgba;
    std::string why;
    // Exit code 1 covers failures from here on, and 2 is kept for a wrong command line.
    if (!iconpng::IconToRgba(static_cast<const unsigned char*>(icon->data), icon->size, &art, &why)) {
        std::fprintf(stderr, "sunaro-iconpng: icon \"SUNARO\": %s\n", why.c_str());
        return 1;
    }
    // The small drawing is made into icon bytes first, so it goes through the same decoder as the
    // large one and gets its transparency the same way. Both are decoded whatever the size,
    // because ScaleIcon checks the dimensions of both.
    const resources::Bytes smallDib = resources::IconFromMap(iconpng::kSmallIconMap);
    if (!iconpng::IconToRgba(smallDib.data(), smallDib.size(), &small, &why)) {
        std::fprintf(stderr, "sunaro-iconpng: the 16x16 icon: %s\n", why.c_str());
        return 1;
    }
    // The size is already known to be 16 or more, so a failure here comes from the dimensions of
    // the drawings.
    if (!iconpng::ScaleIcon(art, small, size, &rgba)) {
        std::fprintf(stderr, "sunaro-iconpng: the icon is %dx%d, not the 32x32 art\n", art.width, art.height);
        return 1;
    }
    // libpng's simplified interface needs the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.width);
    image.height = static_cast<png_uint_32>(rgba.height);
    // Matches the byte order of Rgba::pixels, so the buffer is written as it is.
    image.format = PNG_FORMAT_RGBA;
    // The zero row stride tells libpng that the rows are packed without padding. The null is the
    // colour map, which RGBA does not have.
    if (!png_image_write_to_file(&image, argv[1], 0, rgba.pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "sunaro-iconpng: cannot write %s: %s\n", argv[1], image.message);
        return 1;
    }
    return 0;
}
