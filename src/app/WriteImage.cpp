// Writes one picture of the game's asset catalog as a PNG file: the build uses it to
// make the desktop icons from the catalog's "icon", so the icons are never out of date.
//
//     hc-write-image NAME FILE [SIZE]
//
// With SIZE the picture is scaled to SIZE x SIZE pixels (the icon theme's sizes).

#include "content/GameContent.hpp"
#include "engine/assets/Catalog.hpp"

#include <charconv>
#include <cstring>
#include <iostream>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <string_view>

namespace {

int fail(const std::string& message) {
    std::cerr << "hc-write-image: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "hc-write-image") << " NAME FILE.png [SIZE]\n";
        return 2;
    }
    engine::assets::Catalog catalog;
    content::addGameContent(catalog);
    const engine::assets::Image* image = catalog.image(argv[1]);
    if (!image) return fail(std::string("the asset catalog has no picture named \"") + argv[1] + "\"");

    engine::assets::Image scaled = *image;
    if (argc == 4) {
        const std::string_view text = argv[3];
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc{} || end != text.data() + text.size() || size < 1 || size > 4096)
            return fail("SIZE must be a whole number of pixels from 1 to 4096, not \"" + std::string(text) + "\"");
        scaled.width = size;
        scaled.height = size;
        scaled.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
        if (stbir_resize_uint8_srgb(image->rgba.data(), image->width, image->height, 0, scaled.rgba.data(), size, size,
                                    0, 4, 3, 0) == 0)
            return fail("cannot scale \"" + std::string(argv[1]) + "\" to " + std::string(text) + " pixels");
    }
    if (stbi_write_png(argv[2], scaled.width, scaled.height, 4, scaled.rgba.data(), scaled.width * 4) == 0)
        return fail(std::string("cannot write ") + argv[2]);
    return 0;
}
