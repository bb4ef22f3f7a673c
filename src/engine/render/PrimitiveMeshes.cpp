#include "engine/render/PrimitiveMeshes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

namespace engine::render {
namespace {

// How finely curved primitives are cut.
struct Tessellation {
    int segments; // around the Y axis
    int arcSteps; // per quarter circle of a sphere or capsule end
};

// One ring of a surface of revolution: radius and height, and the outward normal
// in the (radial, y) plane.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = mesh.vertices[a].position;
    const float area =
        glm::length(glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa));
    if (area < 1e-9f) return; // rings that collapse to a pole
    mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b),
                                             static_cast<std::uint16_t>(c)});
}

// Profile points run from the bottom up.
void addLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            mesh.vertices.push_back(
                {{p.radius * c, p.y, p.radius * s},
                 glm::normalize(glm::vec3(p.normalRadial * c, p.normalY, p.normalRadial * s))});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = first + i * stride + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride;
            const std::uint32_t d = c + 1;
            addTriangle(mesh, a, c, b);
            addTriangle(mesh, b, c, d);
        }
    }
}

void addDisc(MeshData& mesh, float y, float radius, bool facingUp, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int j = 0; j <= segments; ++j) {
        const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        mesh.vertices.push_back({{radius * std::cos(angle), y, radius * std::sin(angle)}, normal});
    }
    for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(segments); ++j) {
        if (facingUp)
            addTriangle(mesh, centre, centre + j + 1, centre + j);
        else
            addTriangle(mesh, centre, centre + j, centre + j + 1);
    }
}

// A quarter or half circle of radius 0.5 centred at height `centreY`, from angle
// `from` to `to` (radians, 0 at the equator, positive upward).
void appendArc(std::vector<ProfilePoint>& profile, float centreY, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float r = std::cos(a);
        const float y = std::sin(a);
        profile.push_back({0.5f * std::max(r, 0.0f), centreY + 0.5f * y, r, y});
    }
}

void addQuad(MeshData& mesh, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        mesh.vertices.push_back({centre + 0.5f * (corner.x * u + corner.y * v), normal});
    }
    addTriangle(mesh, first, first + 1, first + 2);
    addTriangle(mesh, first, first + 2, first + 3);
}

MeshData box() {
    MeshData mesh;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Each face: outward centre, then two edges whose cross product points outward.
    const std::array<std::array<glm::vec3, 3>, 6> faces{{
        {0.5f * x, y, z},
        {-0.5f * x, z, y},
        {0.5f * y, z, x},
        {-0.5f * y, x, z},
        {0.5f * z, x, y},
        {-0.5f * z, y, x},
    }};
    for (const auto& f : faces)
        addQuad(mesh, f[0], f[1], f[2]);
    return mesh;
}

MeshData plane() {
    MeshData mesh;
    addQuad(mesh, glm::vec3(0.0f), glm::vec3(0, 0, 10), glm::vec3(10, 0, 0));
    return mesh;
}

MeshData sphere(Tessellation t) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), 2 * t.arcSteps);
    MeshData mesh;
    addLathe(mesh, profile, t.segments);
    return mesh;
}

MeshData capsule(Tessellation t) {
    std::vector<ProfilePoint> profile;
    appendArc(profile, -0.5f, -glm::half_pi<float>(), 0.0f, t.arcSteps);
    appendArc(profile, 0.5f, 0.0f, glm::half_pi<float>(), t.arcSteps);
    MeshData mesh;
    addLathe(mesh, profile, t.segments);
    return mesh;
}

MeshData cylinder(Tessellation t) {
    MeshData mesh;
    addLathe(mesh, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, t.segments);
    addDisc(mesh, 1.0f, 0.5f, true, t.segments);
    addDisc(mesh, -1.0f, 0.5f, false, t.segments);
    return mesh;
}

MeshData cone(Tessellation t) {
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
    MeshData mesh;
    addLathe(mesh, {{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}}, t.segments);
    addDisc(mesh, -0.5f, 0.5f, false, t.segments);
    return mesh;
}

} // namespace

MeshData buildPrimitive(Primitive primitive, MeshDetail detail) {
    // The software renderer is bound by vertices long before pixels, so curved
    // primitives stay coarse; smooth normals hide most of it.
    const Tessellation t = detail == MeshDetail::Full ? Tessellation{16, 5} : Tessellation{8, 2};
    switch (primitive) {
    case Primitive::Box:
        return box();
    case Primitive::Sphere:
        return sphere(t);
    case Primitive::Cylinder:
        return cylinder(t);
    case Primitive::Capsule:
        return capsule(t);
    case Primitive::Plane:
        return plane();
    case Primitive::Cone:
        return cone(t);
    }
    throw std::invalid_argument("buildPrimitive: unknown primitive kind " +
                                std::to_string(static_cast<int>(primitive)));
}

} // namespace engine::render
