/*
 * Turns a shape description into a Bullet shape with the scale already multiplied into its
 * dimensions. buildShape checks the scale, then std::visit picks the Builder overload for the
 * alternative the variant holds, and that overload checks its input before it creates the shape.
 * Boxes, spheres and capsules need no further data. A mesh first gets a MeshData with its scaled
 * triangles, which the returned BuiltShape owns beside the shape that reads them.
 */
#include "engine/physics/bullet/ShapeBuilder.hpp"

#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <string>

namespace engine::physics::bullet {
namespace {

std::vector<btScalar> scaledVertices(const MeshShape& mesh, glm::vec3 scale) {
    std::vector<btScalar> out;
    out.reserve(mesh.vertices.size() * 3);
    for (glm::vec3 v : mesh.vertices) {
        // The sign of the scale is kept, so a negative factor mirrors the mesh: (2, 0, 1) scaled
        // by (-1, 1, 1) becomes (-2, 0, 1).
        v *= scale;
        out.insert(out.end(), {v.x, v.y, v.z});
    }
    return out;
}

std::vector<int> copiedIndices(const MeshShape& mesh) {
    return {mesh.indices.begin(), mesh.indices.end()};
}

void checkMesh(const MeshShape& mesh, std::string_view where) {
    if (mesh.vertices.empty() || mesh.indices.empty()) fail(where, "mesh collider has no triangles");
    if (mesh.indices.size() % 3 != 0)
        fail(where,
             "mesh collider has " + std::to_string(mesh.indices.size()) + " indices, not a multiple of 3");
    // Bullet will follow these indices through raw pointers, so each must name a vertex: with 8
    // vertices, 7 is the last one allowed and 8 would read past the array.
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        if (mesh.indices[i] >= mesh.vertices.size())
            fail(where, "mesh index " + std::to_string(i) + " is " + std::to_string(mesh.indices[i]) +
                            " but there are only " + std::to_string(mesh.vertices.size()) + " vertices");
    for (glm::vec3 v : mesh.vertices)
        if (!isFinite(v)) fail(where, "mesh vertex " + describe(v) + " is not finite");
}

float maxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

struct Builder {
    glm::vec3 scale;
    std::string_view where;

    BuiltShape operator()(const BoxShape& box) const {
        // A box is symmetric, so only the size of the scale counts: (1, 2, 3) scaled by (-2, 1, 1)
        // gives (2, 2, 3). A zero factor gives a zero extent and is refused below.
        const glm::vec3 half = box.halfExtents * glm::abs(scale);
        if (!(isFinite(half) && half.x > 0 && half.y > 0 && half.z > 0))
            fail(where, "box collider needs positive half extents after scaling, got " + describe(half));
        return {nullptr, std::make_unique<btBoxShape>(toBt(half))};
    }

    BuiltShape operator()(const SphereShape& sphere) const {
        // A sphere cannot be stretched, so the largest factor applies to all of it: radius 0.5
        // with scale (1, -3, 2) becomes 1.5.
        const float radius = sphere.radius * std::max(maxAbs(scale.x, scale.y), std::abs(scale.z));
        requirePositive(where, "sphere radius after scaling", radius);
        return {nullptr, std::make_unique<btSphereShape>(radius)};
    }

    BuiltShape operator()(const CapsuleShape& capsule) const {
        const int axis = static_cast<int>(capsule.axis);
        // The range must be checked before the axis is used as an index into the scale.
        if (axis < 0 || axis > 2) fail(where, "capsule axis must be X, Y or Z");
        const float along = std::abs(scale[axis]);
        // The other two axes, wrapped round: for axis 2 they are 0 and 1. The larger factor wins,
        // as the cross-section has to stay round.
        const float across = maxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float radius = capsule.radius * across;
        const float height = capsule.height * along;
        requirePositive(where, "capsule radius after scaling", radius);
        // The height need only be finite, because a short one is clamped below. With radius 0.5,
        // height 2 leaves 1 between the cap centres, while height 0.8 leaves 0, which makes a
        // sphere of diameter 1.
        requireFinite(where, "capsule height", height);
        // Our height runs end to end; Bullet's is the distance between the cap centres.
        const float between = std::max(0.0f, height - 2.0f * radius);
        std::unique_ptr<btCollisionShape> shape;
        switch (capsule.axis) {
        case Axis::X:
            shape = std::make_unique<btCapsuleShapeX>(radius, between);
            break;
        case Axis::Y:
            shape = std::make_unique<btCapsuleShape>(radius, between);
            break;
        case Axis::Z:
            shape = std::make_unique<btCapsuleShapeZ>(radius, between);
            break;
        }
        return {nullptr, std::move(shape)};
    }

    BuiltShape operator()(const MeshShape& mesh) const {
        checkMesh(mesh, where);
        requireFinite(where, "mesh scale", scale);
        auto data = std::make_unique<MeshData>(mesh, scale);
        // The data has to be filled first, as this constructor walks the triangles to build its
        // bounding volume tree. Moving the unique_ptr afterwards leaves the MeshData at the same
        // address, so the shape's pointer to it stays good.
        auto shape = std::make_unique<btBvhTriangleMeshShape>(&data->triangles(), true);
        return {std::move(data), std::move(shape)};
    }
};

} // namespace

// array_ is declared last and therefore initialised last, when both vectors are filled and their
// data pointers are final. Resizing either vector later would leave it dangling. The counts are in
// triangles and vertices, so 36 indices make 12 triangles, and the strides are in bytes.
MeshData::MeshData(const MeshShape& mesh, glm::vec3 scale)
    : vertices_(scaledVertices(mesh, scale)), indices_(copiedIndices(mesh)),
      array_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
             static_cast<int>(vertices_.size() / 3), vertices_.data(), 3 * sizeof(btScalar)) {}

BuiltShape buildShape(const Shape& shape, glm::vec3 scale, std::string_view where) {
    requireFinite(where, "scale", scale);
    return std::visit(Builder{scale, where}, shape);
}

} // namespace engine::physics::bullet
