/*
 * Works out world-axis bounds for a shape from its pose and scale, without needing a world.
 * shapeBounds visits the shape variant with BoundsOf, which has one overload per shape kind.
 * Boxes, spheres and capsules get a half extent around the pose's position; meshes are measured
 * vertex by vertex.
 */
#include "engine/physics/ShapeBounds.hpp"

#include <algorithm>
#include <limits>

namespace engine::physicsglue {

namespace {

float largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

Bounds around(Vec3 centre, Vec3 half) {
    return {centre - half, centre + half};
}

struct BoundsOf {
    const physics::Pose& pose;
    Vec3 scale;

    Bounds operator()(const physics::BoxShape& box) const {
        const glm::mat3 turn = glm::mat3_cast(pose.rotation);
        const Vec3 half = box.halfExtents * glm::abs(scale);
        Vec3 extent(0.0f);
        // Each column of turn is a box axis in world space, and the absolute sum is the farthest
        // reach of a corner. Half extents (2, 1, 1) turned 90 degrees about Y give (1, 1, 2).
        for (int axis = 0; axis < 3; ++axis)
            extent += glm::abs(turn[axis]) * half[axis];
        return around(pose.position, extent);
    }

    Bounds operator()(const physics::SphereShape& sphere) const {
        const float radius = sphere.radius * std::max(largest(scale.x, scale.y), std::abs(scale.z));
        return around(pose.position, Vec3(radius));
    }

    Bounds operator()(const physics::CapsuleShape& capsule) const {
        const int axis = static_cast<int>(capsule.axis);
        const float radius = capsule.radius * largest(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // The straight part between the cap centres. Height 2 and radius 0.5 on Y, scaled (1, 2,
        // 1), leave 4 - 1 = 3; a capsule scaled wider than it is tall clamps to 0 and is bounded
        // as a sphere.
        const float between = std::max(0.0f, capsule.height * std::abs(scale[axis]) - 2.0f * radius);
        Vec3 along(0.0f);
        along[axis] = between * 0.5f;
        return around(pose.position, glm::abs(pose.rotation * along) + Vec3(radius));
    }

    Bounds operator()(const physics::MeshShape& mesh) const {
        // Without this an empty mesh would return the inverted starting box, with min above max.
        if (mesh.vertices.empty()) return {pose.position, pose.position};
        Bounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        for (const Vec3& v : mesh.vertices) {
            // The scale keeps its sign here, since a negative one mirrors the vertices.
            const Vec3 p = pose.position + pose.rotation * (v * scale);
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        return b;
    }
};

} // namespace

Bounds shapeBounds(const physics::Shape& shape, const physics::Pose& pose, Vec3 scale) {
    return std::visit(BoundsOf{pose, scale}, shape);
}

} // namespace engine::physicsglue
