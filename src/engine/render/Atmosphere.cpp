/*
 * Holds the shader text for haze colour and fog amount, and hands a frame's sun and fog values to
 * a program built with it. Uniform locations are looked up once in the constructor; set then
 * writes to whichever program is in use, so the matching one must be bound first.
 */
#include "engine/render/Atmosphere.hpp"

#include <algorithm>

namespace engine::render {

const char* const kHazeGlsl = R"(
uniform vec3 uToSun; // unit
uniform vec3 uSunColor;
uniform vec3 uFogColor;
vec3 hazeColour(vec3 viewDirection) {
    float towardSun = max(dot(viewDirection, uToSun), 0.0);
    float squared = towardSun * towardSun; // a sixth power by products: pow costs a log and an exp per pixel
    return uFogColor + uSunColor * (0.22 * squared * squared * squared);
}
)";

// With thinning 60, a ray from height 0 to 60 has mean density 1 - exp(-1), about 0.63, so 100 m
// counts as 63 m. Nearly level rays take the other branch, as dh would divide by almost zero.
const char* const kFogGlsl = R"(
uniform vec4 uFog; // start (m), end (m), thinning height (m), 1 when on
float fogAmount(vec3 eye, vec3 point) {
    float distance = length(point - eye);
    // Mean density along the ray of a haze that falls off as exp(-height / uFog.z).
    float h0 = max(eye.y, 0.0) / uFog.z;
    float h1 = max(point.y, 0.0) / uFog.z;
    float dh = h1 - h0;
    float density = abs(dh) < 1e-3 ? exp(-h0) : (exp(-h0) - exp(-h1)) / dh;
    return uFog.w * smoothstep(uFog.x, uFog.y, distance * density);
}
)";

AtmosphereUniforms::AtmosphereUniforms(const GlProgram& program, bool withFog)
    : toSun_(program.uniform("uToSun")), sunColor_(program.uniform("uSunColor")),
      fogColor_(program.uniform("uFogColor")), fog_(withFog ? program.uniform("uFog") : -1) {}

void AtmosphereUniforms::set(const FrameScene& scene) const {
    const glm::vec3 toSun = towardSun(scene.light);
    glUniform3fv(toSun_, 1, &toSun[0]);
    glUniform3fv(sunColor_, 1, &scene.light.sunColor[0]);
    glUniform3fv(fogColor_, 1, &scene.fog.color[0]);
    if (fog_ < 0) return;
    // smoothstep is undefined unless its end exceeds its start, and the shader divides by the
    // thinning height, hence both lower limits.
    const glm::vec4 fog(scene.fog.start, std::max(scene.fog.end, scene.fog.start + 1e-3f),
                        std::max(scene.fog.thinning, 1.0f), scene.fog.enabled ? 1.0f : 0.0f);
    glUniform4fv(fog_, 1, &fog[0]);
}

glm::vec3 towardSun(const Light& light) {
    return glm::length(light.sunDirection) > 0.0f ? -glm::normalize(light.sunDirection)
                                                  : glm::vec3(0.0f, 1.0f, 0.0f);
}

} // namespace engine::render
