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

namespace engine::assets {
struct Mesh;
class MaterialTable;
} // namespace engine::assets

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
    Primitive primitive = Primitive::Box;    // which unit primitive, when there is no `mesh`
    glm::mat4 model{1.0f};                   // object-to-world transform
    glm::vec4 color{1.0f};                   // RGBA 0..1: plain colour or tint; alpha below 1 blends
    int layer = 0;                           // object layer 0..31
    bool castShadows = true;                 // drawn into the sun's shadow map
    bool faded = false;                      // stands between a following camera and its target: see-through
    std::uint16_t material = 0;              // the primitive's entry of FrameScene::materials; 0 plain
    const assets::Mesh* mesh = nullptr;      // a model made by code instead of the primitive
    const assets::Mesh* distant = nullptr;   // drawn instead of `mesh` farther than `distantBeyond` from a camera
    float distantBeyond = 0.0f;              // metres from the camera to the mesh's centre
};

// A soft dark patch on the ground under a vehicle, person or animal: the light the
// sky cannot reach there. A unit square in XZ (-0.5..0.5) placed by `model`,
// darkest at its centre and fading to nothing at its edge.
struct ContactShadowDraw {
    glm::mat4 model{1.0f}; // square-to-world transform
    float strength = 0.5f; // darkening at the centre, 0..1
    int layer = 0;         // object layer 0..31
};

// One particle of smoke, dust or sparks: a soft puff facing the camera, or a bright
// streak along its velocity added to the picture.
struct ParticleDraw {
    glm::vec3 position{0.0f}; // world (m)
    glm::vec3 velocity{0.0f}; // world (m/s); sparks stretch along it
    glm::vec4 color{1.0f};    // RGBA 0..1
    float size = 0.3f;        // metres across
    bool spark = false;       // added light rather than blended smoke
    int layer = 0;            // object layer 0..31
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

// The sky's gradient; at the horizon it takes the fog's colour, so hazed ground and
// sky meet without a seam.
struct Sky {
    glm::vec3 zenith{0.25f, 0.50f, 0.85f}; // colour straight up (RGB 0..1)
    glm::vec3 ground{0.45f, 0.47f, 0.45f}; // colour below the horizon (RGB 0..1)
};

// Haze that is thickest at the ground and thins with height: `start` and `end` hold
// for a view along the ground; looking down from higher up sees farther.
struct Fog {
    bool enabled = true;                  // blend distant surfaces toward `color`
    glm::vec3 color{0.75f, 0.85f, 0.95f}; // haze colour (RGB 0..1), also the sky's at the horizon
    float start = 60.0f;                  // distance where fog begins at ground level (m)
    float end = 400.0f;                   // distance where fog is full at ground level (m)
    float thinning = 60.0f;               // height over which the haze thins to a third (m)
};

// The sun and the sky's light. Surfaces facing up take `skyLight`, facing down the
// light bounced off the ground, `groundLight`, and everything between a blend.
struct Light {
    glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f}; // direction the sunlight travels (world, any length)
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};     // sunlight (RGB, 1 = full)
    glm::vec3 skyLight{0.42f, 0.48f, 0.58f};    // ambient from above (RGB)
    glm::vec3 groundLight{0.30f, 0.30f, 0.24f}; // ambient from below (RGB)
};

struct FrameScene {
    std::vector<CameraView> cameras;               // drawn in depth order; none draws nothing
    std::vector<MeshDraw> meshes;                  // coloured primitives
    std::vector<ContactShadowDraw> contactShadows; // soft patches under movers
    std::vector<ParticleDraw> particles;           // smoke, dust and sparks
    std::vector<SpriteDraw> sprites;               // image quads
    std::vector<TextLabel> labels;                 // world text
    const assets::MaterialTable* materials = nullptr;      // what MeshDraw::material and model parts name; none: all plain
    Light light;                                   // sun and sky light
    Sky sky;                                       // gradient for ClearMode::Sky
    Fog fog;                                       // distance fog for every camera
};

inline bool onLayer(std::uint32_t cullingMask, int layer) {
    return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
}

} // namespace engine::render
