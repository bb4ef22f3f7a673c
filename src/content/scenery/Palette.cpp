#include "content/scenery/Palette.hpp"

#include <array>
#include <cstdint>

namespace content::scenery {
namespace {

constexpr int kSwatch = 4; // pixels a side: each swatch is sampled at its middle, never blended with the next
constexpr int kCount = static_cast<int>(Shade::Count);

// RGB 0..255 per shade, in the order of Shade: greens and golds of an English summer, pale render,
// warm brick and red tiles, grey church stone and dark barn boards.
constexpr std::array<std::array<std::uint8_t, 3>, kCount> kColours{{
    {104, 156, 72},  // Meadow
    {126, 170, 84},  // Pasture
    {214, 188, 110}, // Wheat
    {188, 178, 104}, // Barley
    {136, 104, 74},  // Ploughed
    {222, 208, 72},  // Rapeseed
    {196, 176, 128}, // Stubble
    {58, 106, 52},   // Canopy
    {40, 84, 50},    // CanopyDark
    {54, 98, 48},    // Hedge
    {92, 92, 96},    // Road
    {150, 156, 120}, // Verge
    {226, 218, 200}, // WallLight
    {214, 184, 148}, // WallWarm
    {168, 92, 70},   // WallBrick
    {176, 178, 182}, // WallGrey
    {164, 72, 56},   // RoofRed
    {86, 90, 100},   // RoofSlate
    {120, 122, 126}, // RoofFlat
    {70, 90, 112},   // Window
    {168, 166, 160}, // Pavement
    {92, 150, 62},   // Lawn
    {170, 158, 134}, // Gravel
    {178, 170, 152}, // Stone
    {112, 80, 56},   // Timber
    {170, 36, 32},   // CarRed
    {40, 72, 150},   // CarBlue
    {176, 180, 186}, // CarSilver
    {36, 86, 60},    // CarGreen
    {226, 226, 222}, // CarWhite
    {28, 28, 30},    // Tyre
}};

} // namespace

glm::vec2 paletteUv(Shade shade) {
    const float column = static_cast<float>(static_cast<int>(shade));
    return {(column + 0.5f) / static_cast<float>(kCount), 0.5f};
}

engine::assets::Image paletteImage() {
    engine::assets::Image image;
    image.width = kCount * kSwatch;
    image.height = kSwatch;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto& colour = kColours[static_cast<std::size_t>(x / kSwatch)];
            std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
            pixel[0] = colour[0];
            pixel[1] = colour[1];
            pixel[2] = colour[2];
            pixel[3] = 255;
        }
    return image;
}

} // namespace content::scenery
