#pragma once

#include "compat/gl.hpp"

#include <glm/glm.hpp>

namespace engine::render {

// Where the world is drawn when it is drawn with fewer pixels than the screen: an
// offscreen colour and depth buffer, stretched onto the screen afterwards. At full
// size it stands aside and everything goes straight to the screen.
class ScaledTarget {
  public:
    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // The size to draw the world at; zero for straight to the screen. Buffers are
    // remade only when the size changes.
    void use(glm::ivec2 size);
    bool active() const { return size_.x > 0; }
    // Binds the offscreen buffer while active, else the screen.
    void bind() const;
    // Stretches what was drawn onto the screen, smoothly, and leaves the screen bound
    // with a cleared depth buffer for the overlays. Nothing to do at full size.
    void present(glm::ivec2 screenSize) const;

  private:
    void release();

    glm::ivec2 size_{0};
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

} // namespace engine::render
