#pragma once

#include "engine/render/Window.hpp"

#include <cstdlib>
#include <cstring>

namespace engine::render {

// One hidden window per test binary, created on first use and kept until the
// process ends, as the game keeps its one window. Keeping it also keeps the GL
// driver loaded, whose own allocations would otherwise show up as leaks at exit
// in sanitizer builds. Null when there is no display. HC_TEST_GL=es draws through
// OpenGL ES 3.0, the browser's kind of context, with the same shaders.
inline Window* sharedTestWindow(glm::ivec2 size) {
    if (std::getenv("DISPLAY") == nullptr) return nullptr;
    const char* gl = std::getenv("HC_TEST_GL");
    const bool es = gl != nullptr && std::strcmp(gl, "es") == 0;
    static Window* const window = new Window(WindowOptions{"test window", size, false, true, false, es});
    return window;
}

} // namespace engine::render
