/*
 * Compares two FrameScene values field by field and names the first place where they part, so that
 * a failing test can say what went wrong. The whole-frame overload hands each list to the template
 * with a lambda that decides when two entries are equal, then checks the haze and the material
 * table itself. An empty string means that no difference was found.
 */
#pragma once

// What differs between a frame kept from one frame to the next and the frame listed afresh.

#include "engine/render/FrameScene.hpp"

#include <string>
#include <vector>

namespace support {

// The first difference between two lists of a frame, or nothing.
template <class T, class Same>
std::string firstDifference(const char* what, const std::vector<T>& kept, const std::vector<T>& fresh,
                            Same same) {
    // The sizes are compared first because the loop below indexes both lists by the size of kept.
    // Lists of 3 and 2 meshes give "mesh: 3 kept, 2 listed afresh".
    if (kept.size() != fresh.size())
        return std::string(what) + ": " + std::to_string(kept.size()) + " kept, " +
               std::to_string(fresh.size()) + " listed afresh";
    // Entries are paired by position, so the same entries in another order count as different. The
    // index starts at 0: "mesh 1 differs" means the second mesh.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!same(kept[i], fresh[i])) return std::string(what) + " " + std::to_string(i) + " differs";
    return {};
}

// The first difference between two whole frames, or nothing.
inline std::string firstDifference(const engine::render::FrameScene& kept,
                                   const engine::render::FrameScene& fresh) {
    using namespace engine::render;
    // All six lists are compared before any result is looked at. The order here sets which one is
    // reported: if both a mesh and a camera differ, the answer names the mesh.
    const std::string differences[] = {
        firstDifference("mesh", kept.meshes, fresh.meshes,
                        [](const MeshDraw& a, const MeshDraw& b) {
                            // Equality is exact, with no tolerance, since the two frames should
                            // hold the same values. A field added to one of these structs must be
                            // added to its lambda too, or a difference in it goes unnoticed.
                            return a.primitive == b.primitive && a.model == b.model && a.color == b.color &&
                                   a.layer == b.layer && a.castShadows == b.castShadows &&
                                   a.faded == b.faded && a.material == b.material && a.mesh == b.mesh &&
                                   a.distant == b.distant && a.distantBeyond == b.distantBeyond;
                        }),
        firstDifference("camera", kept.cameras, fresh.cameras,
                        [](const CameraView& a, const CameraView& b) {
                            return a.position == b.position && a.rotation == b.rotation &&
                                   a.viewport == b.viewport && a.fieldOfView == b.fieldOfView &&
                                   a.depth == b.depth && a.clear == b.clear && a.cullingMask == b.cullingMask;
                        }),
        firstDifference("sprite", kept.sprites, fresh.sprites,
                        [](const SpriteDraw& a, const SpriteDraw& b) {
                            return a.image == b.image && a.model == b.model && a.tint == b.tint &&
                                   a.layer == b.layer;
                        }),
        firstDifference("label", kept.labels, fresh.labels,
                        [](const TextLabel& a, const TextLabel& b) {
                            return a.text == b.text && a.position == b.position && a.color == b.color &&
                                   a.size == b.size && a.layer == b.layer;
                        }),
        firstDifference("contact shadow", kept.contactShadows, fresh.contactShadows,
                        [](const ContactShadowDraw& a, const ContactShadowDraw& b) {
                            return a.model == b.model && a.strength == b.strength && a.layer == b.layer;
                        }),
        firstDifference("particle", kept.particles, fresh.particles,
                        [](const ParticleDraw& a, const ParticleDraw& b) {
                            return a.position == b.position && a.color == b.color && a.size == b.size;
                        }),
    };
    // An empty entry means that list matched, so the first entry with text is the answer.
    for (const std::string& d : differences)
        if (!d.empty()) return d;
    if (kept.fog.start != fresh.fog.start || kept.fog.end != fresh.fog.end) return "haze";
    if (kept.materials != fresh.materials) return "material table";
    return {};
}

} // namespace support
