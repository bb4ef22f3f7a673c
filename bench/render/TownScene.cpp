/*
 * Fills a FrameScene with a fixed town and the two cameras that look at it. Six rows of eight
 * houses are placed by index arithmetic, with heights, colours, trees, people and cars picked by
 * remainders, so each call gives the same 294 meshes. The town goes on layer 0 and the pads on
 * kHudLayer, and the cameras' culling masks keep the two apart.
 */
#include "TownScene.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace engine::render {
namespace {

// Scale applies first, then yaw, then the move, so scale follows the object's own axes: a car's
// 4.2 length lies along x after its 90 degree turn.
glm::mat4 placed(glm::vec3 position, glm::vec3 scale, float yawDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

constexpr int kHudLayer = 5;

} // namespace

FrameScene buildTownScene() {
    FrameScene scene;
    CameraView chase;
    chase.position = {4.0f, 14.0f, -32.0f};
    chase.rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    chase.cullingMask = ~(1u << kHudLayer);
    CameraView pads;
    pads.depth = 1.0f;
    // Clearing depth alone keeps the town's picture and lets the pads draw over it, however near
    // the town is.
    pads.clear = ClearMode::DepthOnly;
    pads.cullingMask = 1u << kHudLayer;
    // The chase camera has to stay first, because the frame benchmark moves cameras[0].
    scene.cameras = {chase, pads};

    auto add = [&scene](Primitive p, glm::mat4 m, glm::vec4 c) { scene.meshes.push_back({p, m, c, 0}); };
    add(Primitive::Plane, placed({0, 0, 40}, {16, 1, 16}), {0.35f, 0.55f, 0.30f, 1});
    for (int row = 0; row < 6; ++row) {
        const float z = -10.0f + 18.0f * static_cast<float>(row);
        add(Primitive::Box, placed({0, 0.01f, z + 9.0f}, {120, 0.02f, 6}), {0.25f, 0.25f, 0.27f, 1});
        for (int col = 0; col < 8; ++col) {
            const float x = -52.5f + 15.0f * static_cast<float>(col);
            // From 4 to 12 in steps of 2: row 2, column 3 gives 23 % 5 = 3, so 10. The wall box is
            // centred at half of this to stand on the ground.
            const float height = 4.0f + static_cast<float>((row * 7 + col * 3) % 5) * 2.0f;
            const glm::vec4 wall{0.6f + 0.05f * static_cast<float>(col % 3), 0.55f,
                                 0.45f + 0.1f * static_cast<float>(row % 2), 1};
            add(Primitive::Box, placed({x, height * 0.5f, z}, {8, height, 8}), wall);
            add(Primitive::Cone, placed({x, height + 1.0f, z}, {9, 2, 9}), {0.55f, 0.2f, 0.15f, 1});
            if ((row + col) % 2 == 0) {
                add(Primitive::Cylinder, placed({x + 5.5f, 1.0f, z + 5.0f}, {0.3f, 1.0f, 0.3f}),
                    {0.4f, 0.28f, 0.15f, 1});
                add(Primitive::Sphere, placed({x + 5.5f, 2.8f, z + 5.0f}, {2.2f, 2.2f, 2.2f}),
                    {0.2f, 0.5f, 0.2f, 1});
            } else {
                add(Primitive::Capsule, placed({x + 5.0f, 0.9f, z + 6.0f}, {0.5f, 0.9f, 0.5f}),
                    {0.2f, 0.3f, 0.7f, 1});
            }
            add(Primitive::Cylinder, placed({x - 4.5f, 2.0f, z + 5.5f}, {0.15f, 2.0f, 0.15f}),
                {0.2f, 0.2f, 0.22f, 1});
            add(Primitive::Sphere, placed({x - 4.5f, 4.1f, z + 5.5f}, {0.5f, 0.5f, 0.5f}),
                {1.0f, 0.95f, 0.7f, 1});
            if (col % 3 == 1) {
                add(Primitive::Box, placed({x, 0.7f, z + 8.0f}, {2.0f, 1.0f, 4.2f}, 90.0f),
                    {0.8f, 0.1f, 0.1f, 1});
            }
        }
        scene.labels.push_back(
            {"Street " + std::to_string(row + 1), {0, 3.0f, z + 9.0f}, {1, 1, 1, 1}, 0.8f, 0});
    }
    // The pads: flat boxes a metre in front of the pad camera.
    for (int i = 0; i < 5; ++i) {
        // The pad camera keeps its default position, so these coordinates lie within the town's
        // own space; the layer is what hides the pads from the chase camera.
        const glm::vec3 at(-0.5f + 0.25f * static_cast<float>(i), -0.3f, 1.5f);
        scene.meshes.push_back(
            {Primitive::Box, placed(at, {0.15f, 0.15f, 0.01f}), {0.9f, 0.9f, 0.9f, 0.7f}, kHudLayer});
    }
    return scene;
}

} // namespace engine::render
