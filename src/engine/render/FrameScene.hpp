#pragma once

// One frame's drawing as plain data: the scene layer fills it from its objects,
// the renderer draws it. Nothing here refers to game objects or components.
//
// World conventions: Y up; an object's forward is +Z, right +X, up +Y. A camera
// looks along its own +Z with +Y up and +X to the right of the screen.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine::render {

// Unit primitives in their own space, all centred on the origin:
//   Box      1 x 1 x 1.
//   Sphere   diameter 1.
//   Cylinder diameter 1, height 2 along Y (caps at y = -1 and +1).
//   Capsule  diameter 1, height 2 along Y including the half-sphere ends.
//   Plane    10 x 10 in XZ, one-sided, facing +Y.
//   Cone     base diameter 1 at y = -0.5, apex at y = +0.5.
enum class Primitive { Box, Sphere, Cylinder, Capsule, Plane, Cone };
inline constexpr int kPrimitiveCount = 6;

enum class ClearMode {
    Sky,        // sky gradient and depth
    SolidColor, // `background` and depth
    DepthOnly,  // keeps the colour of earlier cameras, clears depth
    Nothing,    // draws over whatever is there, depth included
};

struct CameraView {
    glm::vec3 position{0.0f};                   // world position (m)
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // world rotation; looks along its +Z
    float fieldOfView = 60.0f;                  // vertical field of view (degrees)
    float nearClip = 0.3f;                      // near plane distance (m)
    float farClip = 1000.0f;                    // far plane distance (m)
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f}; // x, y (from bottom left), width, height; 0..1 of the screen
    float depth = 0.0f;                         // draw order: lower depth draws first
    ClearMode clear = ClearMode::Sky;           // what the camera clears before drawing
    glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f}; // clear colour for ClearMode::SolidColor (RGBA 0..1)
    std::uint32_t cullingMask = 0xffffffffu;         // bit n set: draws objects on layer n
};

struct MeshDraw {
    Primitive primitive = Primitive::Box; // which unit primitive
    glm::mat4 model{1.0f};                // object-to-world transform
    glm::vec4 color{1.0f};                // RGBA 0..1; alpha below 1 blends
    int layer = 0;                        // object layer 0..31
    bool faded = false;                   // stands between a following camera and its target: see-through
};

// A unit quad in the XY plane (-0.5..0.5), front facing -Z: a camera looking along
// +Z at it sees the image upright and unmirrored. Drawn from both sides, blended.
struct SpriteDraw {
    std::string image;     // image name for the image lookup
    glm::mat4 model{1.0f}; // quad-to-world transform
    glm::vec4 tint{1.0f};  // RGBA 0..1 multiplied with the image
    int layer = 0;         // object layer 0..31
};

// Text that always faces the camera, centred on its world position, hidden by
// geometry in front of it. Lines break at '\n'.
struct TextLabel {
    std::string text;         // UTF-8 text; "\n" breaks lines
    glm::vec3 position{0.0f}; // world position of the text's centre (m)
    glm::vec4 color{1.0f};    // RGBA 0..1
    float size = 0.5f;        // height of one line in the world (m)
    int layer = 0;            // object layer 0..31
};

struct Sky {
    glm::vec3 zenith{0.25f, 0.50f, 0.85f};  // colour straight up (RGB 0..1)
    glm::vec3 horizon{0.75f, 0.85f, 0.95f}; // colour at the horizon (RGB 0..1)
    glm::vec3 ground{0.45f, 0.47f, 0.45f};  // colour below the horizon (RGB 0..1)
};

struct Fog {
    bool enabled = true;                  // blend distant surfaces toward `color`
    glm::vec3 color{0.75f, 0.85f, 0.95f}; // fog colour (RGB 0..1), usually the horizon's
    float start = 60.0f;                  // distance where fog begins (m)
    float end = 400.0f;                   // distance where fog is full (m)
};

struct FrameScene {
    std::vector<CameraView> cameras;            // drawn in depth order; none draws nothing
    std::vector<MeshDraw> meshes;               // coloured primitives
    std::vector<SpriteDraw> sprites;            // image quads
    std::vector<TextLabel> labels;              // world text
    glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f}; // direction the sunlight travels (world, any length)
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};     // sunlight (RGB, 1 = full)
    glm::vec3 ambient{0.38f, 0.40f, 0.45f};     // light from everywhere (RGB)
    Sky sky;                                    // gradient for ClearMode::Sky
    Fog fog;                                    // distance fog for every camera
};

inline bool onLayer(std::uint32_t cullingMask, int layer) {
    return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
}

} // namespace engine::render
