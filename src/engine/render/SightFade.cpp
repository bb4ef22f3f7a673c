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

glm::vec4 roughSightSphere(const MeshDraw& draw) {
    const Box box = localBox(draw);
    const glm::vec3 half = (box.max - box.min) * 0.5f;
    const glm::vec3 centre(draw.model * glm::vec4((box.min + box.max) * 0.5f, 1.0f));
    // (a + b + c)^2 <= 3 (a^2 + b^2 + c^2): the square of a radius no smaller than the sphere's, with no
    // roots.
    const auto squared = [&](int axis) {
        const glm::vec3 column(draw.model[axis]);
        return glm::dot(column, column) * half[axis] * half[axis];
    };
    return {centre, 3.0f * (squared(0) + squared(1) + squared(2))};
}

bool nearSightLine(const glm::vec4& sphere, const SightBox& line) {
    // Most of the scene is nowhere near a line: far from the box round the line, nothing more to ask.
    const glm::vec3 centre(sphere);
    const glm::vec3 outside =
        glm::max(line.low - centre, glm::vec3(0.0f)) + glm::max(centre - line.high, glm::vec3(0.0f));
    return glm::dot(outside, outside) <= sphere.w;
}

bool nearSightLine(const glm::vec4& sphere, glm::vec3 from, glm::vec3 to) {
    return nearSightLine(sphere, SightBox(from, to));
}

SightTest::SightTest(const MeshDraw& draw) : draw_(draw), rough_(roughSightSphere(draw)) {
    const Box box = localBox(draw);
    half_ = (box.max - box.min) * 0.5f;
}

bool SightTest::standsOnLine(glm::vec3 from, glm::vec3 to) {
    if (!nearSightLine(rough_, from, to)) return false;
    // Then a sphere round its box settles most of the rest cheaply.
    const float reach = glm::length(glm::vec3(draw_.model[0])) * half_.x +
                        glm::length(glm::vec3(draw_.model[1])) * half_.y +
                        glm::length(glm::vec3(draw_.model[2])) * half_.z;
    if (!segmentMeetsSphere(from, to, glm::vec3(rough_), reach)) return false;
    if (!inverted_) {
        flat_ = std::abs(glm::determinant(glm::mat3(draw_.model))) < 1e-12f; // flattened to nothing
        if (!flat_) toLocal_ = glm::inverse(draw_.model);
        inverted_ = true;
    }
    if (flat_) return false;
    const glm::vec3 a(toLocal_ * glm::vec4(from, 1.0f));
    const glm::vec3 b(toLocal_ * glm::vec4(to, 1.0f));
    if (!draw_.mesh && draw_.primitive == Primitive::Sphere)
        return segmentMeetsSphere(a, b, glm::vec3(0.0f), 0.5f);
    return segmentMeetsBox(a, b, localBox(draw_));
}

} // namespace engine::render
