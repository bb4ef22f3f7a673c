/*
 * Keeps one sight line per camera: setting a camera's line again overwrites its entry instead of
 * adding another.
 */
#include "engine/core/SightLines.hpp"

#include <algorithm>

namespace engine {

void SightLines::set(const SightLine& line) {
    const auto it = std::find_if(lines_.begin(), lines_.end(),
                                 [&](const SightLine& l) { return l.camera == line.camera; });
    if (it != lines_.end())
        *it = line;
    else
        lines_.push_back(line);
}

} // namespace engine
