/*
 * Keeps the frame's draw list in step with the scene while redoing as little as it can. An update
 * first checks whether the set of draws still holds and walks the scene again if not, then rereads
 * the entries whose component, layer or placement moved on, and last marks the draws standing on a
 * sight line. Entries, spheres, drawn flags and the caller's draws are parallel arrays sharing one
 * index. The order matters: refreshing needs the arrays resized, and fading tests the spheres and
 * matrices that refreshing left.
 */
#include "engine/render/MeshList.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/Scenery.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <functional>
#include <limits>

namespace engine::render {
namespace {

// The renderer's primitive for each of the component model's, in the component model's order.
constexpr Primitive kPrimitives[] = {Primitive::Box,     Primitive::Cylinder, Primitive::Sphere,
                                     Primitive::Capsule, Primitive::Plane,    Primitive::Cone};

// Never a version a transform or a component reaches: an entry holding it is read afresh.
constexpr std::uint64_t kStale = std::numeric_limits<std::uint64_t>::max();

// Scenery stands still and far: never faded, so no sight line ever comes near it.
constexpr glm::vec4 kNeverNear{0.0f, 0.0f, 0.0f, -1.0f};

void readMesh(const MeshRenderer& mesh, const GameObject& object, const assets::MaterialTable& materials,
              MeshDraw& draw) {
    draw.primitive = kPrimitives[static_cast<int>(mesh.shape())];
    draw.color = mesh.color;
    draw.layer = object.layer();
    draw.castShadows = mesh.castShadows;
    // MeshPass looks at `mesh` first and falls back to the primitive when it is null.
    draw.mesh = mesh.model.empty() ? nullptr : mesh.modelMesh();
    draw.material = mesh.material.empty() ? std::uint16_t{0} : materials.indexOf(mesh.material.name);
}

// Each tile is a draw of its own, so the cameras cull the land tile by tile. It casts no shadow.
void readTile(const assets::SceneryTile& tile, const GameObject& object, MeshDraw& draw) {
    draw.primitive = Primitive::Box;
    draw.color = glm::vec4(1.0f);
    draw.layer = object.layer();
    draw.castShadows = false;
    // These are addresses inside the component's tiles, so the tiles must stay where they are
    // until the entry is read again.
    draw.mesh = &tile.near;
    draw.distant = &tile.far;
    draw.distantBeyond = tile.farBeyond;
}

} // namespace

void MeshList::update(Scene& scene, std::vector<MeshDraw>& meshes, std::span<const SightLine> sights) {
    // Relisting leaves blank draws and stale entries; the refresh right after it fills them in, so
    // no caller sees them blank.
    if (!current(scene, meshes)) relist(scene, meshes);
    refresh(scene, meshes);
    fade(meshes, sights);
}

// The size check catches a caller handing over a different or emptied vector while the scene
// itself stood still.
bool MeshList::current(Scene& scene, const std::vector<MeshDraw>& meshes) {
    return scene.serial() == sceneSerial_ && scene.liveVersion() == liveVersion_ &&
           meshes.size() == entries_.size();
}

void MeshList::relist(Scene& scene, std::vector<MeshDraw>& meshes) {
    entries_.clear();
    subtrees_.clear();
    places_ = 0;
    for (const GameObject* root : scene.roots())
        list(*root);
    // Sorted by address so entriesUnder can search by bisection. std::less gives a total order on
    // unrelated pointers, which a bare < does not promise.
    std::sort(subtrees_.begin(), subtrees_.end(), [](const Subtree& a, const Subtree& b) {
        return std::less<const Transform*>()(a.transform, b.transform);
    });
    meshes.assign(entries_.size(), MeshDraw{});
    // Scenery tiles keep this value for good; mesh renderers get their real sphere in refresh.
    spheres_.assign(entries_.size(), kNeverNear);
    drawnNow_.assign(entries_.size(), 0);
    // These are indices into the old list, and could run past the end of a shorter new one.
    faded_.clear();
    sceneSerial_ = scene.serial();
    liveVersion_ = scene.liveVersion();
}

// Walks depth first, numbering each object before its children. An inactive object returns before
// taking a place, so its whole subtree goes unlisted.
void MeshList::list(const GameObject& object) {
    if (!object.activeSelf()) return;
    // An index rather than a reference, because the recursion below pushes more subtrees and may
    // move the storage.
    const std::size_t at = subtrees_.size();
    const std::uint32_t place = places_++;
    subtrees_.push_back({&object.transform(), place, 0});
    for (const auto& c : object.components()) {
        if (!c->isLive()) continue;
        if (c->is(classId<MeshRenderer>())) {
            entries_.push_back({c.get(), &object, kStale, kStale, place, kNoTile, false});
        } else if (c->is(classId<Scenery>())) {
            const std::size_t tiles = static_cast<const Scenery&>(*c).tiles().size();
            for (std::size_t i = 0; i < tiles; ++i)
                entries_.push_back(
                    {c.get(), &object, kStale, kStale, place, static_cast<std::uint32_t>(i), false});
        }
    }
    for (const Transform* child : object.transform().children())
        list(child->gameObject());
    // One past the last place handed out below. For a root with two children, the first having a
    // child of its own, the places run 0 to 3: the first child spans 1 to 3 and the root 0 to 4,
    // ends excluded.
    subtrees_[at].end = places_;
}

std::pair<std::size_t, std::size_t> MeshList::entriesUnder(const Transform& transform) const {
    const auto found = std::lower_bound(
        subtrees_.begin(), subtrees_.end(), &transform,
        [](const Subtree& s, const Transform* t) { return std::less<const Transform*>()(s.transform, t); });
    // Inactive objects were never listed, so they end here.
    if (found == subtrees_.end() || found->transform != &transform) return {0, 0};
    const auto from = [this](std::uint32_t place) {
        return static_cast<std::size_t>(
            std::lower_bound(entries_.begin(), entries_.end(), place,
                             [](const Entry& e, std::uint32_t p) { return e.place < p; }) -
            entries_.begin());
    };
    // Places never decrease along the entries, so both ends can be bisected. A subtree without
    // meshes gives two equal ends.
    return {from(found->place), from(found->end)};
}

void MeshList::refresh(const Scene& scene, std::vector<MeshDraw>& meshes) {
    const DrawnPoses& poses = scene.drawnPoses();
    std::fill(drawnNow_.begin(), drawnNow_.end(), std::uint8_t{0});
    // A held pose also moves everything below its transform, so the whole run is marked.
    poses.forEachHeld([this](const Transform& transform) {
        const auto [first, last] = entriesUnder(transform);
        std::fill(drawnNow_.begin() + static_cast<std::ptrdiff_t>(first),
                  drawnNow_.begin() + static_cast<std::ptrdiff_t>(last), std::uint8_t{1});
    });
    const assets::MaterialTable& materials = scene.engine().assets().materials();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        MeshDraw& draw = meshes[i];
        bool changed = false;
        // kStale differs from any real edit count, so a fresh entry is read here. The layer
        // belongs to the object and is compared separately.
        if (e.component->edits() != e.edits || e.object->layer() != draw.layer) {
            if (e.tile == kNoTile)
                readMesh(static_cast<const MeshRenderer&>(*e.component), *e.object, materials, draw);
            else
                readTile(static_cast<const Scenery&>(*e.component).tiles()[e.tile], *e.object, draw);
            e.edits = e.component->edits();
            changed = true;
        }
        const Transform& transform = e.object->transform();
        if (drawnNow_[i]) {
            draw.model = drawnWorldMatrix(poses, transform);
            // An entry that was drawn last frame still holds the pose's matrix, though its world
            // version may not have moved; `e.drawn` forces the real matrix back once the pose is
            // let go.
            changed = true;
        } else if (const std::uint64_t version = transform.worldVersion();
                   e.drawn || version != e.worldVersion) {
            draw.model = transform.localToWorldMatrix();
            e.worldVersion = version;
            changed = true;
        }
        e.drawn = drawnNow_[i] != 0;
        if (changed && e.tile == kNoTile) spheres_[i] = roughSightSphere(draw);
    }
}

void MeshList::fade(std::vector<MeshDraw>& meshes, std::span<const SightLine> sights) {
    // Last frame's marks come off before the early return, so fading also ends when no sight lines
    // are left.
    for (const std::uint32_t i : faded_)
        meshes[i].faded = false;
    faded_.clear();
    if (sights.empty()) return;
    // What a camera follows never hides itself: each line skips the run of its target's subtree.
    std::vector<std::pair<std::size_t, std::size_t>>& own = followed_;
    own.clear();
    std::vector<SightBox>& boxes = sightBoxes_;
    boxes.clear();
    for (const SightLine& line : sights) {
        // A line without a target gets the run 0 to 0, which skips nothing.
        own.push_back(line.target ? entriesUnder(line.target->transform())
                                  : std::pair<std::size_t, std::size_t>{});
        boxes.emplace_back(line.from, line.to);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (std::size_t s = 0; s < sights.size(); ++s) {
            if (i >= own[s].first && i < own[s].second) continue;
            // The cheap sphere against box test spares most entries the exact one below.
            if (!nearSightLine(spheres_[i], boxes[s])) continue;
            if (!SightTest(meshes[i]).standsOnLine(sights[s].from, sights[s].to)) continue;
            meshes[i].faded = true;
            faded_.push_back(static_cast<std::uint32_t>(i));
            // One line is enough to fade a draw, and stopping here keeps its index in faded_ once.
            break;
        }
    }
}

} // namespace engine::render
