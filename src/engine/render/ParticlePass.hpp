#pragma once

#include "engine/render/Atmosphere.hpp"
#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"

#include <vector>

namespace engine::render {

// Draws the frame's particles for one camera in one instanced call per kind: the soft
// puffs blended from far to near, then the sparks added on top. Only the nearest
// kMaxParticles are drawn, so a pile-up of wreck effects cannot flood a software
// renderer with blended pixels.
class ParticlePass {
  public:
    static constexpr std::size_t kMaxParticles = 400;

    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void draw(const CameraPass& pass);

  private:
    struct Instance {
        glm::vec3 position;
        float size;
        glm::vec3 velocity;
        float spark;
        glm::vec4 color;
    };
    struct Pick {
        const ParticleDraw* particle;
        float depth;
    };
    void drawRange(std::size_t first, std::size_t count);

    GlProgram program_;
    AtmosphereUniforms atmosphere_;
    GLint viewProjection_, cameraPosition_, cameraRight_, cameraUp_, light_;
    GLuint vao_ = 0, corners_ = 0, instanceBuffer_ = 0;
    std::vector<Pick> picks_;
    std::vector<Instance> instances_;
};

} // namespace engine::render
