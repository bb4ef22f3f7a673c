#include "engine/render/ShaderVersion.hpp"

#include "compat/gl.hpp"

#include <cstring>

namespace engine::render {

std::string_view shaderVersionLine() {
    // ES contexts name themselves first: "OpenGL ES 3.0 (WebGL 2.0 ...)", "OpenGL ES 3.2 Mesa ...".
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool es = version != nullptr && std::strncmp(version, "OpenGL ES", 9) == 0;
    return es ? "#version 300 es" : "#version 330 core";
}

} // namespace engine::render
