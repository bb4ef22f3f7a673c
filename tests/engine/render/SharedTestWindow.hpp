#pragma once

#include "engine/render/Window.hpp"

#include <cstdlib>

namespace engine::render {

// One hidden window per test binary, created on first use and kept until the
// process ends, as the game keeps its one window. Keeping it also keeps the GL
// driver loaded, whose own allocations would otherwise show up as leaks at exit
// in sanitizer builds. Null when there is no display.
inline Window* sharedTestWindow(glm::ivec2 size) {
    if (std::getenv("DISPLAY") == nullptr) return nullptr;
    static Window* const window = new Window(WindowOptions{"test window", size, false, true, false});
    return window;
}

} // namespace engine::render
