#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"

#include <vector>

namespace engine::render {

// Darkens the ground under each contact shadow of the frame, all in one instanced
// draw over the opaque scene. Patches fade out with distance, where they would only
// flicker.
class ContactShadowPass {
  public:
    ContactShadowPass();
    ~ContactShadowPass();
    ContactShadowPass(const ContactShadowPass&) = delete;
    ContactShadowPass& operator=(const ContactShadowPass&) = delete;

    void draw(const CameraPass& pass);

  private:
    struct Instance {
        glm::mat4 model;
        float strength;
    };
    GlProgram program_;
    GLint viewProjection_, cameraPosition_;
    GLuint vao_ = 0, corners_ = 0, instanceBuffer_ = 0;
    std::vector<Instance> instances_;
};

} // namespace engine::render
