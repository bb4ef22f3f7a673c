#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <tuple>

namespace engine::assets::modelling {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

glm::vec3 corner(const Mesh& m, std::size_t i) {
    return m.vertices[m.indices[i]].position;
}

// Volume by the divergence theorem: positive only when every face winds outward.
float signedVolume(const Mesh& m) {
    float six = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
        six += glm::dot(corner(m, i), glm::cross(corner(m, i + 1), corner(m, i + 2)));
    return six / 6;
}

// Every edge, taken by its end positions, is used once in each direction: no holes, no flipped face.
bool closed(const Mesh& m) {
    using P = std::tuple<float, float, float>;
    std::map<std::pair<P, P>, int> edges;
    const auto key = [](glm::vec3 p) { return P{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; };
    for (std::size_t i = 0; i < m.indices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            ++edges[{key(corner(m, i + k)), key(corner(m, i + (k + 1) % 3))}];
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return true;
}

// Each vertex normal leans the same way as the faces that use it.
bool normalsFollowFaces(const Mesh& m) {
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 face =
            glm::normalize(glm::cross(corner(m, i + 1) - corner(m, i), corner(m, i + 2) - corner(m, i)));
        for (std::size_t k = 0; k < 3; ++k)
            if (glm::dot(face, m.vertices[m.indices[i + k]].normal) < 0.2f) return false;
    }
    return true;
}

struct SolidCase {
    const char* what;
    std::function<Piece()> make;
    float volume; // expected, m³
    float tolerance;
};

const Profile ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; // concave, 3 m²

const SolidCase solids[] = {
    {"a plain box",
     [] {
         return box({2, 1, 3}, 0, "m");
     },
     6, 1e-4f},
    // A chamfered band is a prismatoid: h/6 (A0 + 4 Amid + A1), with the outline's area shrinking by
    // P d - d² sum(tan(exterior / 2)) when inset by d.
    {"a bevelled box",
     [] {
         return box({2, 1, 3}, 0.1f, "m");
     },
     5.88455f, 1e-3f},
    {"a concave extrusion", [] { return extrude(ell, 0.5f, 0, "m"); }, 1.5f, 1e-4f},
    {"a bevelled concave extrusion", [] { return extrude(ell, 0.5f, 0.05f, "m"); }, 1.480333f, 1e-4f},
    {"an extrusion across", [] { return extrudeAcross(ell, 0.5f, 0.05f, "m"); }, 1.480333f, 1e-4f},
    {"a capped cylinder",
     [] {
         return lathe({{1, 0}, {1, 2}}, "m", {.segments = 48});
     },
     2 * pi, 0.02f},
    {"a sphere closing on its poles",
     [] {
         return lathe({{0, -1}, {0.7071f, -0.7071f}, {1, 0}, {0.7071f, 0.7071f}, {0, 1}}, "m",
                      {.segments = 64});
     },
     3.5f, 0.6f},
    // A tyre's section, counter-clockwise in the (radius, height) view, with no caps: a ring of 0.3 by 0.2 at
    // mean radius 0.45.
    {"a tyre",
     [] {
         return lathe({{0.3f, -0.1f}, {0.6f, -0.1f}, {0.6f, 0.1f}, {0.3f, 0.1f}, {0.3f, -0.1f}}, "m",
                      {.segments = 64, .caps = false});
     },
     2 * pi * 0.45f * 0.3f * 0.2f, 0.005f},
    {"an elliptic loft off centre",
     [] {
         return loft({{0, 0.5f, 0.25f, {1, 1}}, {1, 0.5f, 0.25f, {1, 1}}}, "m", {.segments = 64});
     },
     pi * 0.5f * 0.25f, 0.005f},
    // Corners rounded tighter than the chamfer fold its inset outline onto points.
    {"a chamfer deeper than its corners' rounding",
     [] {
         return extrude(rounded({{{0, 0}, 0.05f}, {{3, 0}, 0.05f}, {{3, 1}, 0.3f}, {{0, 1}, 0}}, 4), 1, 0.06f,
                        "m");
     },
     2.95f, 0.03f},
    // Arcs that use up a whole edge meet in one point, which must not become an edge of no length.
    {"a stadium whose arcs meet",
     [] {
         return extrude(rounded({{{-1, 0}, 0.4f}, {{1, 0}, 0.4f}, {{1, 0.8f}, 0.4f}, {{-1, 0.8f}, 0.4f}}, 5),
                        0.6f, 0.04f, "m");
     },
     0.87f, 0.01f},
    {"a mirrored box",
     [] {
         return mirrored(box({1, 1, 1}, 0.05f, "m").translate({1, 0, 0}), 0);
     },
     1, 0.02f},
};

TEST(Modelling, SolidsAreClosedWindOutwardAndHaveTheirVolume) {
    for (const SolidCase& c : solids) {
        const Mesh m = Model().add(c.make()).build();
        EXPECT_TRUE(closed(m)) << c.what;
        EXPECT_NEAR(signedVolume(m), c.volume, c.tolerance) << c.what;
        EXPECT_TRUE(normalsFollowFaces(m)) << c.what;
    }
}

TEST(Modelling, CreaseAngleDecidesBetweenCurvedAndFaceted) {
    // A cylinder's side is curved (normals point straight out from the axis), its rim stays a hard edge.
    const Mesh cylinder = Model().add(lathe({{1, 0}, {1, 2}}, "m", {.segments = 24, .crease = 40})).build();
    for (const MeshVertex& v : cylinder.vertices) {
        const bool onCap = std::abs(v.normal.y) > 0.99f;
        if (!onCap) {
            EXPECT_NEAR(v.normal.y, 0, 1e-5f);
            EXPECT_NEAR(glm::dot(glm::vec2(v.normal.x, v.normal.z),
                                 glm::normalize(glm::vec2(v.position.x, v.position.z))),
                        1, 1e-4f);
        }
    }
    // 24 side columns of two vertices each (plus the seam's copy for its texture), two caps of 24 + centre.
    EXPECT_EQ(cylinder.vertices.size(), 2u * 25 + 2u * 25);

    // With no crease every triangle of the same cylinder is flat: its corners carry its face normal.
    const Mesh faceted = Model().add(lathe({{1, 0}, {1, 2}}, "m", {.segments = 24, .crease = 0})).build();
    for (std::size_t i = 0; i < faceted.indices.size(); i += 3) {
        const glm::vec3 face = glm::normalize(glm::cross(corner(faceted, i + 1) - corner(faceted, i),
                                                         corner(faceted, i + 2) - corner(faceted, i)));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(glm::dot(faceted.vertices[faceted.indices[i + k]].normal, face), 1, 1e-5f);
    }
}

float coveredArea(const Profile& outline) {
    float area = 0;
    for (const auto& t : triangulate(outline)) {
        const float a = signedArea({outline[t[0]], outline[t[1]], outline[t[2]]});
        EXPECT_GT(a, 0);
        area += a;
    }
    return area;
}

TEST(Modelling, OutlinesTriangulateInsetAndRound) {
    // The notch's corner lies on the diagonal of the first candidate ear, which would cover the notch.
    EXPECT_FLOAT_EQ(coveredArea(ell), 3);
    // A sill with points strung along it and an arch cut into it, as vehicle sides have; and the same
    // chamfered, where short edges fold onto points.
    const Profile sill{{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1.5f, 0.7f}, {2, 0.5f},
                       {2, 0}, {2.5f, 0}, {3, 0}, {3, 1},    {1.5f, 1},    {0, 1}};
    EXPECT_NEAR(coveredArea(sill), signedArea(sill), 1e-5f);
    EXPECT_THROW(triangulate({{0, 0}, {0, 1}, {1, 0}}), std::invalid_argument);         // clockwise
    EXPECT_THROW(triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), std::invalid_argument); // crosses itself

    // Insetting keeps a corner per corner and moves every edge in by the distance, concave corner too.
    const Profile in = inset(ell, 0.1f);
    ASSERT_EQ(in.size(), ell.size());
    EXPECT_NEAR(in[0].x, 0.1f, 1e-5f);
    EXPECT_NEAR(in[0].y, 0.1f, 1e-5f);
    EXPECT_NEAR(in[3].x, 0.9f, 1e-5f); // the concave corner moves out of the notch
    EXPECT_NEAR(in[3].y, 0.9f, 1e-5f);

    // A 2 m square with 0.5 m corners loses (4 - pi) r² to its arcs; too big a radius is cut to fit.
    const Profile round = rounded({{{0, 0}, 0.5f}, {{2, 0}, 0.5f}, {{2, 2}, 0.5f}, {{0, 2}, 0.5f}}, 16);
    EXPECT_NEAR(signedArea(round), 4 - (4 - pi) * 0.25f, 0.003f);
    const Profile capped = rounded({{{0, 0}, 5}, {{2, 0}, 5}, {{2, 2}, 5}, {{0, 2}, 5}}, 16);
    EXPECT_NEAR(signedArea(capped), pi, 0.01f); // a circle of radius 1 at most
}

TEST(Modelling, PartsFollowTheOrderMaterialsFirstAppearAndCoverEveryTriangle) {
    Model model;
    model.add(box({1, 1, 1}, 0, "paint"))
        .add(box({1, 1, 1}, 0, "glass").translate({0, 2, 0}))
        .addMirrored(box({1, 1, 1}, 0, "paint").translate({2, 0, 0}));
    const Mesh m = model.build();
    ASSERT_EQ(m.parts.size(), 2u);
    EXPECT_EQ(m.parts[0].material, "paint");
    EXPECT_EQ(m.parts[1].material, "glass");
    EXPECT_EQ(m.parts[0].firstIndex, 0u);
    EXPECT_EQ(m.parts[0].indexCount, 3u * 12 * 3);
    EXPECT_EQ(m.parts[1].firstIndex, m.parts[0].indexCount);
    EXPECT_EQ(m.parts[1].firstIndex + m.parts[1].indexCount, m.indices.size());
    EXPECT_EQ(m.boundsMin, glm::vec3(-2.5f, -0.5f, -0.5f));
    EXPECT_EQ(m.boundsMax, glm::vec3(2.5f, 2.5f, 0.5f));
    for (std::uint32_t i : m.indices)
        EXPECT_LT(i, m.vertices.size());
    EXPECT_THROW(Model().add(Piece{}), std::invalid_argument);
}

TEST(Modelling, PicturesOnExtrudedSidesReadFromOutside) {
    // Seen from outside, u must grow to the viewer's right: the world is drawn with +x to the right of
    // a view along +z, so towards the front on the right (+x) side of a model that faces +z and towards
    // the back on its left.
    const Mesh m = Model().add(extrudeAcross(rectangle({4, 2}), 2, 0, "m")).build();
    for (const MeshVertex& v : m.vertices) {
        if (std::abs(v.normal.x) < 0.99f) continue;
        const float towardsRight = v.normal.x > 0 ? v.position.z : -v.position.z;
        EXPECT_NEAR(v.uv.x, (towardsRight + 2) / 4, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y + 1) / 2, 1e-5f);
    }
}

TEST(Modelling, OcclusionDarkensCornersAndGroundContactAndLeavesOpenFacesLit) {
    // An L-shaped wall standing on the ground: a notch at (1, 1) and an open top.
    const Mesh m =
        Model().add(extrudeAcross(ell, 1, 0, "m")).build({.radius = 0.5f, .ground = 0.0f, .strength = 0.85f});
    float notch = 1, top = 0, bottom = 1;
    for (const MeshVertex& v : m.vertices) {
        EXPECT_GE(v.occlusion, 0.0f);
        EXPECT_LE(v.occlusion, 1.0f);
        if (glm::length(glm::vec2(v.position.z, v.position.y) - glm::vec2(1, 1)) < 1e-4f &&
            std::abs(v.normal.x) < 1e-3f)
            notch = std::min(notch, v.occlusion);
        if (std::abs(v.position.y - 2) < 1e-4f && v.normal.y > 0.99f) top = std::max(top, v.occlusion);
        if (v.normal.y < -0.99f) bottom = std::min(bottom, v.occlusion);
    }
    EXPECT_GT(top, 0.95f) << "an upward face with nothing over it sees the whole sky";
    EXPECT_LT(notch, 0.8f) << "the inner corner is shaded by both walls";
    EXPECT_LT(bottom, 0.3f) << "the underside rests on the ground";
    EXPECT_LT(notch, top);
}

} // namespace
} // namespace engine::assets::modelling
