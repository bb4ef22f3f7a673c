/*
 * Builds the primitive shapes at two levels of detail and checks their extent, normals and
 * winding, then checks which spheres a camera pass culls. A table of shapes drives the first two
 * tests, so a new row there is covered by both. The meshes are examined as plain vertex and index
 * lists, and no window is opened.
 */
#include "engine/render/PrimitiveMeshes.hpp"

#include "engine/render/CameraPass.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

struct PrimitiveCase {
    Primitive primitive;
    const char* name;
    glm::vec3 halfExtent; // documented size / 2
    bool closed;          // encloses the origin, so every face looks away from it
};

// A full size of 1 gives a half extent of 0.5. The cylinder and capsule are 2 high, and the plane
// is 10 by 10 with no thickness, so it has no inside to face away from.
const PrimitiveCase kPrimitives[] = {
    {Primitive::Box, "box", {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Sphere, "sphere", {0.5f, 0.5f, 0.5f}, true},
    {Primitive::Cylinder, "cylinder", {0.5f, 1.0f, 0.5f}, true},
    {Primitive::Capsule, "capsule", {0.5f, 1.0f, 0.5f}, true},
    {Primitive::Plane, "plane", {5.0f, 0.0f, 5.0f}, false},
    {Primitive::Cone, "cone", {0.5f, 0.5f, 0.5f}, true},
};

constexpr MeshDetail kDetails[] = {MeshDetail::Full, MeshDetail::Reduced};

TEST(PrimitiveMeshes, HaveTheDocumentedSizeCentredOnTheOrigin) {
    for (const PrimitiveCase& c : kPrimitives) {
        for (const MeshDetail detail : kDetails) {
            const MeshData mesh = buildPrimitive(c.primitive, detail);
            // The bounds start inside out so that the first vertex replaces both. A mesh without
            // vertices would leave them there and fail the extent checks.
            glm::vec3 low(1e9f), high(-1e9f);
            for (const MeshVertex& v : mesh.vertices) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
            }
            // The reduced mesh is held to the same extent, so a coarser sphere still needs
            // vertices at its extremes on the three axes.
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(high[axis], c.halfExtent[axis], 1e-4f) << c.name << " axis " << axis;
                EXPECT_NEAR(low[axis], -c.halfExtent[axis], 1e-4f) << c.name << " axis " << axis;
            }
        }
    }
}

// The renderer culls by winding, so a face wound the wrong way vanishes on screen.
TEST(PrimitiveMeshes, EveryTriangleWindsTowardItsOutwardNormal) {
    for (const PrimitiveCase& c : kPrimitives) {
        for (const MeshDetail detail : kDetails) {
            const MeshData mesh = buildPrimitive(c.primitive, detail);
            ASSERT_FALSE(mesh.indices.empty()) << c.name;
            ASSERT_EQ(mesh.indices.size() % 3, 0u) << c.name;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
                const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
                const MeshVertex& d = mesh.vertices.at(mesh.indices[i + 2]);
                // Edges (0, 0, 1) and (1, 0, 0) give (0, 1, 0), so a triangle in that order faces
                // up.
                const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
                ASSERT_GT(glm::length(face), 0.0f) << c.name << " triangle " << i / 3 << " is degenerate";
                EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f)
                    << c.name << " triangle " << i / 3;
                if (c.closed) {
                    // This check does not rely on the normals: if winding and normals both pointed
                    // inward, they would agree with each other and pass the check above.
                    const glm::vec3 centroid = (a.position + b.position + d.position) / 3.0f;
                    EXPECT_GT(glm::dot(face, centroid), 0.0f)
                        << c.name << " triangle " << i / 3 << " faces inward";
                }
            }
        }
    }
}

TEST(PrimitiveMeshes, ThePlaneFacesUp) {
    const MeshData plane = buildPrimitive(Primitive::Plane);
    for (const MeshVertex& v : plane.vertices)
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
}

TEST(CameraPass, CullsSpheresOutsideTheViewVolume) {
    FrameScene scene;
    CameraView camera;
    camera.farClip = 100.0f;
    const CameraPass pass = makeCameraPass(scene, camera, {1280, 768});
    EXPECT_TRUE(pass.sphereVisible({0, 0, 10}, 0.5f));
    EXPECT_FALSE(pass.sphereVisible({0, 0, -10}, 0.5f)) << "behind";
    EXPECT_FALSE(pass.sphereVisible({0, 0, 120}, 0.5f)) << "beyond the far plane";
    EXPECT_FALSE(pass.sphereVisible({40, 0, 10}, 0.5f)) << "far to the right";
    // The centre lies 1 behind the camera, but a radius of 1.5 carries the sphere to z = 0.5.
    EXPECT_TRUE(pass.sphereVisible({0, 0, -1}, 1.5f)) << "big enough to reach into view";
    // Depth is measured along the view direction, not as the distance to the point, which would be
    // about 10.49 here.
    EXPECT_NEAR(pass.depthOf({3, 1, 10}), 10.0f, 1e-4f);
}

} // namespace
} // namespace engine::render
