#pragma once

#include "engine/core/SightLines.hpp"
#include "engine/render/FrameScene.hpp"
#include "engine/render/SightFade.hpp"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace engine::render {

// The frame's meshes, kept from one frame to the next: most of a level stands still, so a frame
// lists the scene's live mesh renderers and scenery tiles only when that set changes, takes a new
// matrix only from a transform that composed a new one (or from a drawn pose), reads a renderer's
// fields only after the scene wrote them, and tests for sight lines what comes near one. What it
// hands over is what listing the scene afresh would give.
class MeshList {
  public:
    // Brings `meshes` up to date with the scene; `sights` are the lines of the cameras drawing this
    // frame. Between calls `meshes` is this list's own: read it, never change it.
    void update(Scene& scene, std::vector<MeshDraw>& meshes, std::span<const SightLine> sights);

  private:
    struct Entry {
        const Component* component; // a MeshRenderer, or the Scenery the tile is of
        const GameObject* object;   // the component's
        std::uint64_t worldVersion; // of its transform when `model` was taken
        std::uint64_t edits;        // of the component when its fields were read
        std::uint32_t place;        // of its object in the scene's order (see Subtree)
        std::uint32_t tile;         // the scenery tile it draws; kNoTile for a mesh renderer
        bool drawn;                 // placed by a drawn pose in the last frame
    };
    // An object's place in a walk of the scene's active objects and the end of its subtree's places,
    // so the entries inside a subtree are one run of the list.
    struct Subtree {
        const Transform* transform;
        std::uint32_t place;
        std::uint32_t end;
    };
    static constexpr std::uint32_t kNoTile = 0xffffffffu;

    bool current(Scene& scene, const std::vector<MeshDraw>& meshes);
    void relist(Scene& scene, std::vector<MeshDraw>& meshes);
    void list(const GameObject& object);
    // The run of entries inside the transform's subtree; empty for an object not listed.
    std::pair<std::size_t, std::size_t> entriesUnder(const Transform& transform) const;
    void refresh(const Scene& scene, std::vector<MeshDraw>& meshes);
    void fade(std::vector<MeshDraw>& meshes, std::span<const SightLine> sights);

    std::vector<Entry> entries_;         // in scene order, one per draw
    std::vector<glm::vec4> spheres_;     // per entry: roughSightSphere of its draw
    std::vector<std::uint8_t> drawnNow_; // per entry: under a drawn pose in this frame
    std::vector<Subtree> subtrees_;      // every active object, by transform address
    std::vector<std::uint32_t> faded_;   // entries faded in the last frame
    std::vector<std::pair<std::size_t, std::size_t>>
        followed_;                  // per sight line: the run of its target's subtree
    std::vector<SightBox> sightBoxes_; // per sight line: the box round it
    std::uint32_t places_ = 0;      // active objects walked when listing
    std::uint64_t sceneSerial_ = 0; // the scene listed; 0 none
    std::uint64_t liveVersion_ = 0; // its live components' version when listed
};

} // namespace engine::render
