#include "engine/render/SightFade.hpp"

#include "engine/assets/Mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

// The mesh's box in its own space: a model's bounds, or the unit primitive's (see FrameScene.hpp).
Box localBox(const MeshDraw& draw) {
    if (draw.mesh) return {draw.mesh->boundsMin, draw.mesh->boundsMax};
    switch (draw.primitive) {
    case Primitive::Cylinder:
    case Primitive::Capsule:
        return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
    case Primitive::Plane:
        return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
    default:
        return {glm::vec3(-0.5f), glm::vec3(0.5f)};
    }
}

// Whether the segment a + t (b - a), t in 0..1, passes through the box: the slab test.
bool segmentMeetsBox(glm::vec3 a, glm::vec3 b, const Box& box) {
    const glm::vec3 d = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-9f) {
            if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - a[axis]) / d[axis];
        float t1 = (box.max[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool segmentMeetsSphere(glm::vec3 a, glm::vec3 b, glm::vec3 centre, float radius) {
    const glm::vec3 d = b - a;
    const float length2 = glm::dot(d, d);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(centre - a, d) / length2, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 nearest = a + d * t - centre;
    return glm::dot(nearest, nearest) <= radius * radius;
}

} // namespace

bool standsOnLine(const MeshDraw& draw, glm::vec3 from, glm::vec3 to) {
    // Most of the scene is nowhere near the line: a sphere round its box settles it cheaply.
    const Box box = localBox(draw);
    const glm::vec3 half = (box.max - box.min) * 0.5f;
    const glm::vec3 centre(draw.model * glm::vec4((box.min + box.max) * 0.5f, 1.0f));
    const float reach = glm::length(glm::vec3(draw.model[0])) * half.x +
                        glm::length(glm::vec3(draw.model[1])) * half.y +
                        glm::length(glm::vec3(draw.model[2])) * half.z;
    if (!segmentMeetsSphere(from, to, centre, reach)) return false;
    if (std::abs(glm::determinant(glm::mat3(draw.model))) < 1e-12f) return false; // flattened to nothing
    const glm::mat4 toLocal = glm::inverse(draw.model);
    const glm::vec3 a(toLocal * glm::vec4(from, 1.0f));
    const glm::vec3 b(toLocal * glm::vec4(to, 1.0f));
    if (!draw.mesh && draw.primitive == Primitive::Sphere)
        return segmentMeetsSphere(a, b, glm::vec3(0.0f), 0.5f);
    return segmentMeetsBox(a, b, box);
}

} // namespace engine::render
