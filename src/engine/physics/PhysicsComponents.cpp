/*
 * Registers the physics component types with the registry it is given, one add call for each; a
 * further component needs its include and its line here.
 */
#include "engine/physics/PhysicsComponents.hpp"

#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

void registerPhysicsComponents(ComponentRegistry& r) {
    r.add<BoxCollider>();
    r.add<SphereCollider>();
    r.add<CapsuleCollider>();
    r.add<MeshCollider>();
    r.add<RigidBody>();
    r.add<CharacterController>();
    r.add<WheelCollider>();
}

} // namespace engine
