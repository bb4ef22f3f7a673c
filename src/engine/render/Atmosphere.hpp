#pragma once

#include "engine/render/FrameScene.hpp"
#include "engine/render/GlProgram.hpp"

namespace engine::render {

// GLSL shared by every pass that draws the world, so the haze on distant ground and
// the sky behind it are one colour: the horizon's, warmed toward the sun.
//   vec3 hazeColour(vec3 viewDirection)            fog colour along a unit view ray
extern const char* const kHazeGlsl;
//   float fogAmount(vec3 eye, vec3 point)          0 clear .. 1 fully hazed
// The haze is thickest at the ground and thins with height, so a plane high up sees
// the land below while at street level the far edge of the world fades away.
extern const char* const kFogGlsl;

// The uniforms of kHazeGlsl, and of kFogGlsl when `withFog`, set from the frame.
class AtmosphereUniforms {
  public:
    AtmosphereUniforms(const GlProgram& program, bool withFog);
    void set(const FrameScene& scene) const;

  private:
    GLint toSun_, sunColor_, fogColor_, fog_;
};

// Toward the sun, unit; straight up when the frame has no direction.
glm::vec3 towardSun(const Light& light);

} // namespace engine::render
