// sunaro-iconpng OUTPUT.png: writes the program's icon "SUNARO" as a PNG with
// transparency, for the desktop's menus.
#include <png.h>

#include <cstdio>
#include <string>

#include "icon_dib.h"
#include "platform/kernel/resource.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sunaro-iconpng OUTPUT.png\n");
        return 2;
    }
    resources::RegisterProgramResources();
    const kernel::Resource* icon = kernel::FindProgramResource(kernel::ResourceType::Icon, "SUNARO");
    if (!icon) {
        std::fprintf(stderr, "sunaro-iconpng: the program has no icon \"SUNARO\"\n");
        return 1;
    }
    iconpng::Rgba rgba;
    std::string why;
    if (!iconpng::IconToRgba(static_cast<const unsigned char*>(icon->data), icon->size, &rgba, &why)) {
        std::fprintf(stderr, "sunaro-iconpng: icon \"SUNARO\": %s\n", why.c_str());
        return 1;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.width);
    image.height = static_cast<png_uint_32>(rgba.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, argv[1], 0, rgba.pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "sunaro-iconpng: cannot write %s: %s\n", argv[1], image.message);
        return 1;
    }
    return 0;
}
