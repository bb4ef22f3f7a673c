/*
 * Runs characters, each a record with a capsule collider that belongs to no body. The capsule's
 * local pose is therefore its world position, and the position is held nowhere else. A move asks
 * CharacterMover for the end point, puts the capsule there and notes whether it is grounded;
 * simpleMove adds a fall speed kept between calls. Characters move when the caller asks, not in
 * World::step.
 */
#include "engine/physics/World.hpp"
#include "engine/physics/bullet/CharacterMover.hpp"
#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <string>

namespace engine::physics {

using namespace bullet;

namespace {

void checkDesc(std::string_view where, const CharacterDesc& desc) {
    requireFinite(where, "position", desc.position);
    requirePositive(where, "radius", desc.radius);
    requirePositive(where, "height", desc.height);
    // The height includes both round ends. A radius of 0.5 needs at least 1.0, which is a plain
    // sphere; 0.8 would leave a straight part of -0.2.
    if (desc.height < 2 * desc.radius) fail(where, "height must be at least twice the radius");
    requireFinite(where, "step offset", desc.stepOffset);
    if (desc.stepOffset < 0) fail(where, "step offset must not be negative");
    requireFinite(where, "slope limit", desc.slopeLimit);
    if (desc.slopeLimit < 0 || desc.slopeLimit > 90) fail(where, "slope limit must be within 0..90 degrees");
    requireFinite(where, "skin width", desc.skinWidth);
    if (desc.skinWidth < 0) fail(where, "skin width must not be negative");
    requireLayer(where, desc.layer);
}

// A detached capsule has no object to move, so only the record changes, and attach reads the
// position from it later.
void place(World::Impl& w, CharacterRec& character, glm::vec3 position) {
    character.capsule->localPose.position = position;
    if (character.capsule->attached) w.placeStandalone(*character.capsule);
}

} // namespace

CharacterId World::addCharacter(const CharacterDesc& desc) {
    constexpr std::string_view where = "addCharacter";
    checkDesc(where, desc);
    Impl& w = *impl_;
    auto character = std::make_unique<CharacterRec>();
    character->id = CharacterId{w.nextCharacter++};
    character->desc = desc;
    ColliderDesc capsule;
    capsule.shape = CapsuleShape{desc.radius, desc.height, Axis::Y};
    capsule.localPose.position = desc.position;
    capsule.layer = desc.layer;
    capsule.user = desc.user;
    // The capsule stores this raw pointer before the character is in the map. That works because
    // the record stays at the same heap address when the unique_ptr is moved.
    const ColliderId colliderId = w.createCollider(capsule, character.get(), where);
    character->capsule = &w.collider(colliderId, where);
    const CharacterId id = character->id;
    w.characters.emplace(id.value, std::move(character));
    return id;
}

void World::removeCharacter(CharacterId id) {
    Impl& w = *impl_;
    CharacterRec& character = w.character(id, "removeCharacter");
    // The capsule points back to the character, so it is destroyed while that record still exists.
    w.destroyCollider(*character.capsule);
    w.characters.erase(id.value);
}

bool World::contains(CharacterId id) const {
    return impl_->characters.count(id.value) != 0;
}

void* World::characterUser(CharacterId id) const {
    return impl_->character(id, "characterUser").desc.user;
}

ColliderId World::characterCollider(CharacterId id) const {
    return impl_->character(id, "characterCollider").capsule->id;
}

glm::vec3 World::characterPosition(CharacterId id) const {
    return impl_->character(id, "characterPosition").capsule->localPose.position;
}

void World::setCharacterPosition(CharacterId id, glm::vec3 position) {
    CharacterRec& character = impl_->character(id, "setCharacterPosition");
    requireFinite("setCharacterPosition", "position", position);
    place(*impl_, character, position);
    // Ground found at the old place says nothing about the new one, so the character counts as
    // airborne until the next move, and its fall starts again from zero.
    character.grounded = false;
    character.fallSpeed = 0;
}

MoveResult World::move(CharacterId id, glm::vec3 displacement) {
    Impl& w = *impl_;
    CharacterRec& character = w.character(id, "move");
    requireFinite("move", "displacement", displacement);
    // A disabled character is out of the world, as a hidden one is: it stays where it is.
    if (!character.capsule->enabled) return {};
    CharacterMover mover(w.world, character);
    CharacterMover::Outcome outcome =
        mover.move(toBt(character.capsule->localPose.position), toBt(displacement));
    place(w, character, toGlm(outcome.position));
    character.grounded = outcome.result.grounded;
    // The result is a member of outcome, not a local variable, so without std::move it would be
    // copied.
    return std::move(outcome.result);
}

MoveResult World::simpleMove(CharacterId id, glm::vec3 velocity, float dt) {
    CharacterRec& character = impl_->character(id, "simpleMove");
    requireFinite("simpleMove", "velocity", velocity);
    requirePositive("simpleMove", "dt", dt);
    // The speed grows first and then moves the character. With gravity at -10 m/s² and dt 0.1, the
    // first call falls 0.1 m at -1 m/s and the second 0.2 m at -2 m/s. The y of the given velocity
    // is ignored.
    character.fallSpeed += kGravity.y * dt;
    MoveResult result = move(id, {velocity.x * dt, character.fallSpeed * dt, velocity.z * dt});
    // Without this reset the speed would keep growing while standing, and stepping off a ledge
    // would start at full fall speed.
    if (result.grounded) character.fallSpeed = 0;
    return result;
}

bool World::isGrounded(CharacterId id) const {
    return impl_->character(id, "isGrounded").grounded;
}

} // namespace engine::physics
