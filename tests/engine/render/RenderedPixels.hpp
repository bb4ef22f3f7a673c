#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace engine::render {

// A frame read back from the window, with rows running down from the top.
struct Pixels {
    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;

    glm::u8vec4 at(int x, int y) const { // y from the top
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Pixels that match, and their mean position (x right, y down).
    std::pair<int, glm::vec2> find(const std::function<bool(glm::u8vec4)>& match, glm::ivec4 area) const {
        int count = 0;
        glm::vec2 sum(0.0f);
        for (int y = area.y; y < area.y + area.w; ++y) {
            for (int x = area.x; x < area.x + area.z; ++x) {
                if (match(at(x, y))) {
                    ++count;
                    sum += glm::vec2(x, y);
                }
            }
        }
        return {count, count > 0 ? sum / static_cast<float>(count) : glm::vec2(-1.0f)};
    }
    std::pair<int, glm::vec2> find(const std::function<bool(glm::u8vec4)>& match) const {
        return find(match, {0, 0, size.x, size.y});
    }
};

} // namespace engine::render
