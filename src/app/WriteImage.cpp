// Writes one picture of the built-in asset catalog as a PNG file: the build uses it to
// make the desktop icon from the catalog's "icon", so the icon is never out of date.
//
//     hc-write-image NAME FILE

#include "engine/assets/Catalog.hpp"

#include <iostream>
#include <stb_image_write.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "hc-write-image") << " NAME FILE.png\n";
        return 2;
    }
    const engine::assets::Image* image = engine::assets::Catalog::builtIn().image(argv[1]);
    if (!image) {
        std::cerr << "hc-write-image: the asset catalog has no picture named \"" << argv[1] << "\"\n";
        return 1;
    }
    if (stbi_write_png(argv[2], image->width, image->height, 4, image->rgba.data(), image->width * 4) == 0) {
        std::cerr << "hc-write-image: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
