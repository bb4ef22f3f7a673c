/*
 * Makes the next smaller level of an image by averaging blocks of two by two pixels, channel by
 * channel; feeding each result back in leads down to a single pixel.
 */
#include "engine/render/MipLevels.hpp"

#include <algorithm>
#include <cstddef>

namespace engine::render {

MipLevel halveLevel(int width, int height, int channels, const std::uint8_t* pixels) {
    MipLevel half;
    // An odd side loses its last column or row: a width of 5 gives 2, read from columns 0 to 3.
    half.width = std::max(1, width / 2);
    half.height = std::max(1, height / 2);
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(x)) *
                                                static_cast<std::size_t>(channels) +
                                            static_cast<std::size_t>(c)]);
    };
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) *
                       static_cast<std::size_t>(channels));
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        // A side of one pixel has no pair: it is its own.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            // Adding 2 before dividing rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11, not
            // 10, so repeated halving does not steadily darken.
            for (int c = 0; c < channels; ++c)
                *out++ = static_cast<std::uint8_t>(
                    (at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
        }
    }
    return half;
}

} // namespace engine::render
