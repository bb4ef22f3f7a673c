#pragma once

// The joint hierarchies the built-in animation clips drive. A prefab that plays these clips builds one child
// object per joint, named by the last part of its path, nested as the path says, at the joint's rest pose;
// the primitive that shows the limb goes on that object at `centre` with `size`.
//
// Conventions for every rig are the engine's: metres, y up, the figure faces +z and its right side is +x.
// Rotations are local Euler angles in degrees (applied z, then x, then y), one axis at a time where possible.
// About x, a positive angle tips an upward segment forward and swings a hanging segment backward; about z,
// a positive angle swings a hanging segment out to the right; about y, a positive angle brings the left
// side forward.
// The rig's root (the animated object) stands on the ground; clips never move the root itself.

#include "engine/assets/Rig.hpp"

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

namespace content::rig {

using engine::assets::rig::Joint;

// A courier, pedestrian or shop boy, 1.8 m tall. Limbs hang along -y from their joints.
namespace humanoid {
inline constexpr std::string_view hips = "hips";
inline constexpr std::string_view torso = "hips/torso";
inline constexpr std::string_view head = "hips/torso/head";
inline constexpr std::string_view armL = "hips/torso/armL";
inline constexpr std::string_view forearmL = "hips/torso/armL/forearmL";
inline constexpr std::string_view armR = "hips/torso/armR";
inline constexpr std::string_view forearmR = "hips/torso/armR/forearmR";
inline constexpr std::string_view legL = "hips/legL";
inline constexpr std::string_view shinL = "hips/legL/shinL";
inline constexpr std::string_view legR = "hips/legR";
inline constexpr std::string_view shinR = "hips/legR/shinR";

inline constexpr std::array joints{
    Joint{hips, {0, 0.95f, 0}, {0, 0, 0}, {0, 0.02f, 0}, {0.34f, 0.16f, 0.2f}},
    Joint{torso, {0, 0.05f, 0}, {0, 0, 0}, {0, 0.28f, 0}, {0.38f, 0.52f, 0.22f}},
    Joint{head, {0, 0.55f, 0}, {0, 0, 0}, {0, 0.14f, 0}, {0.26f, 0.28f, 0.26f}},
    Joint{armL, {-0.24f, 0.5f, 0}, {0, 0, 0}, {0, -0.15f, 0}, {0.1f, 0.32f, 0.1f}},
    Joint{forearmL, {0, -0.3f, 0}, {0, 0, 0}, {0, -0.15f, 0}, {0.09f, 0.3f, 0.09f}},
    Joint{armR, {0.24f, 0.5f, 0}, {0, 0, 0}, {0, -0.15f, 0}, {0.1f, 0.32f, 0.1f}},
    Joint{forearmR, {0, -0.3f, 0}, {0, 0, 0}, {0, -0.15f, 0}, {0.09f, 0.3f, 0.09f}},
    Joint{legL, {-0.1f, -0.05f, 0}, {0, 0, 0}, {0, -0.22f, 0}, {0.14f, 0.45f, 0.14f}},
    Joint{shinL, {0, -0.45f, 0}, {0, 0, 0}, {0, -0.22f, 0.02f}, {0.12f, 0.45f, 0.16f}},
    Joint{legR, {0.1f, -0.05f, 0}, {0, 0, 0}, {0, -0.22f, 0}, {0.14f, 0.45f, 0.14f}},
    Joint{shinR, {0, -0.45f, 0}, {0, 0, 0}, {0, -0.22f, 0.02f}, {0.12f, 0.45f, 0.16f}},
};

// Where a carried pizza box sits, in the torso's frame, in "pizzawalk" and "pizzaidle".
inline constexpr glm::vec3 carryPoint{0, 0.44f, 0.42f};
} // namespace humanoid

// A horse, 1.65 m at the withers. Legs hang along -y; the neck and head run along their local +y.
namespace horse {
inline constexpr std::string_view body = "body";
inline constexpr std::string_view neck = "body/neck";
inline constexpr std::string_view head = "body/neck/head";
inline constexpr std::string_view legFL = "body/legFL";
inline constexpr std::string_view shinFL = "body/legFL/shinFL";
inline constexpr std::string_view legFR = "body/legFR";
inline constexpr std::string_view shinFR = "body/legFR/shinFR";
inline constexpr std::string_view legBL = "body/legBL";
inline constexpr std::string_view shinBL = "body/legBL/shinBL";
inline constexpr std::string_view legBR = "body/legBR";
inline constexpr std::string_view shinBR = "body/legBR/shinBR";
inline constexpr std::string_view tail = "body/tail";

inline constexpr std::array joints{
    Joint{body, {0, 1.35f, 0}, {0, 0, 0}, {0, 0, 0}, {0.62f, 0.66f, 1.7f}},
    Joint{neck, {0, 0.18f, 0.72f}, {35, 0, 0}, {0, 0.35f, 0}, {0.3f, 0.75f, 0.4f}},
    Joint{head, {0, 0.7f, 0}, {60, 0, 0}, {0, 0.28f, 0}, {0.26f, 0.62f, 0.3f}},
    Joint{legFL, {-0.2f, -0.25f, 0.64f}, {0, 0, 0}, {0, -0.27f, 0}, {0.16f, 0.55f, 0.18f}},
    Joint{shinFL, {0, -0.55f, 0}, {0, 0, 0}, {0, -0.27f, 0}, {0.12f, 0.55f, 0.14f}},
    Joint{legFR, {0.2f, -0.25f, 0.64f}, {0, 0, 0}, {0, -0.27f, 0}, {0.16f, 0.55f, 0.18f}},
    Joint{shinFR, {0, -0.55f, 0}, {0, 0, 0}, {0, -0.27f, 0}, {0.12f, 0.55f, 0.14f}},
    Joint{legBL, {-0.2f, -0.25f, -0.64f}, {0, 0, 0}, {0, -0.27f, 0}, {0.18f, 0.55f, 0.22f}},
    Joint{shinBL, {0, -0.55f, 0}, {0, 0, 0}, {0, -0.27f, 0}, {0.12f, 0.55f, 0.14f}},
    Joint{legBR, {0.2f, -0.25f, -0.64f}, {0, 0, 0}, {0, -0.27f, 0}, {0.18f, 0.55f, 0.22f}},
    Joint{shinBR, {0, -0.55f, 0}, {0, 0, 0}, {0, -0.27f, 0}, {0.12f, 0.55f, 0.14f}},
    Joint{tail, {0, 0.2f, -0.86f}, {20, 0, 0}, {0, -0.3f, 0}, {0.1f, 0.6f, 0.1f}},
};
} // namespace horse

// A tracked excavator. The game swings "body" about y itself, so no clip drives it; the arm runs along its
// segments' local +y: the boom up and forward, the stick down from the boom's tip, then the bucket.
// A positive x angle lowers the boom, draws the stick in under the boom and curls the bucket shut.
namespace excavator {
inline constexpr std::string_view body = "body";
inline constexpr std::string_view boom = "body/boom";
inline constexpr std::string_view stick = "body/boom/stick";
inline constexpr std::string_view bucket = "body/boom/stick/bucket";

inline constexpr std::array joints{
    Joint{body, {0, 1.1f, 0}, {0, 0, 0}, {0, 0.6f, -0.3f}, {2.2f, 1.2f, 2.6f}},
    Joint{boom, {0.35f, 0.5f, 0.9f}, {55, 0, 0}, {0, 1.3f, 0}, {0.3f, 2.6f, 0.4f}},
    Joint{stick, {0, 2.6f, 0}, {100, 0, 0}, {0, 0.9f, 0}, {0.24f, 1.8f, 0.3f}},
    Joint{bucket, {0, 1.8f, 0}, {30, 0, 0}, {0, 0.3f, 0.15f}, {0.8f, 0.6f, 0.55f}},
};
} // namespace excavator

} // namespace content::rig
