/*
 * Turns the object that carries the feature, and what lies under it, into flat rectangles for a
 * map seen from above. pieces() walks down the active objects; each adds its scenery streets first
 * and then its box and plane meshes, read from the world matrix at the moment of the call. Nothing
 * is kept between calls, so a caller that stores the result holds a snapshot. The colour is looked
 * up apart from that walk.
 */
#include "desktop/MapFeature.hpp"

#include "engine/components/MeshRenderer.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

// The map's colours, by kind.
constexpr std::pair<std::string_view, engine::Vec4> kColours[] = {
    {"road", {0.86f, 0.86f, 0.83f, 1.0f}},  {"path", {0.86f, 0.76f, 0.55f, 1.0f}},
    {"runway", {0.3f, 0.31f, 0.34f, 1.0f}}, {"paddock", {0.62f, 0.8f, 0.42f, 1.0f}},
    {"fence", {0.45f, 0.29f, 0.14f, 1.0f}}, {"building", {0.78f, 0.52f, 0.42f, 1.0f}},
};

// The streets a scenery generator lays, where its object puts them.
void collectScenery(const engine::GameObject& o, float minWidth, std::vector<MapFeature::Piece>& out) {
    for (const engine::Scenery* land : o.getComponents<engine::Scenery>()) {
        const engine::Mat4 world = o.transform().localToWorldMatrix();
        const engine::Vec3 along(world[2]);
        const float yaw = glm::degrees(std::atan2(along.x, along.z));
        for (const engine::assets::SceneryTile& tile : land->tiles())
            for (const std::array<float, 4>& r : tile.streets) {
                // A street is held as low x, low z, high x, high z: {0, 10, 4, 50} gives half
                // extents of 2 and 20 around a centre of (2, 30).
                const engine::Vec2 half((r[2] - r[0]) * 0.5f, (r[3] - r[1]) * 0.5f);
                if (std::min(half.x, half.y) * 2.0f < minWidth) continue;
                const engine::Vec3 at(world *
                                      engine::Vec4((r[0] + r[2]) * 0.5f, 0.0f, (r[1] + r[3]) * 0.5f, 1.0f));
                out.push_back({{at.x, at.z}, half, yaw});
            }
    }
}

void collect(const engine::GameObject& o, float minWidth, std::vector<MapFeature::Piece>& out) {
    // An inactive object ends the walk here, so its children are left out with it.
    if (!o.activeInHierarchy()) return;
    collectScenery(o, minWidth, out);
    for (const engine::MeshRenderer* mesh : o.getComponents<engine::MeshRenderer>()) {
        const engine::Primitive shape = mesh->shape();
        if (!mesh->model.empty() || (shape != engine::Primitive::Box && shape != engine::Primitive::Plane))
            continue;
        // A unit box is 1 m across, the unit plane 10 m.
        const float unit = shape == engine::Primitive::Plane ? 10.0f : 1.0f;
        const engine::Mat4 world = o.transform().localToWorldMatrix();
        const engine::Vec3 across(world[0]);
        const engine::Vec3 along(world[2]);
        // The length of a matrix column carries the object's scale, and dropping y flattens it
        // onto the ground. A level plane scaled by 3 along x gives 3 * 10 * 0.5 = 15 m.
        const engine::Vec2 half(glm::length(engine::Vec2(across.x, across.z)) * unit * 0.5f,
                                glm::length(engine::Vec2(along.x, along.z)) * unit * 0.5f);
        if (std::min(half.x, half.y) * 2.0f < minWidth) continue;
        const engine::Vec3 at(world[3]);
        out.push_back({{at.x, at.z}, half, glm::degrees(std::atan2(along.x, along.z))});
    }
    for (const engine::Transform* child : o.transform().children())
        collect(child->gameObject(), minWidth, out);
}

} // namespace

void MapFeature::describe(engine::Schema<MapFeature>& s) {
    s.field("kind", &MapFeature::kind).field("minWidth", &MapFeature::minWidth);
}

std::vector<MapFeature::Piece> MapFeature::pieces() const {
    std::vector<Piece> out;
    collect(gameObject(), minWidth, out);
    return out;
}

std::optional<engine::Vec4> MapFeature::colour() const {
    // The match is exact and case-sensitive.
    for (const auto& [name, c] : kColours)
        if (kind == name) return c;
    return std::nullopt;
}

} // namespace desktop
