#pragma once

#include "engine/physics/bullet/Queries.hpp"

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

// The pieces our vehicles add to Bullet's ray-cast vehicle.
namespace engine::physics::bullet {

// Wheel rays that see the road only: triggers and the vehicle's own chassis are passed over, so a
// wheel neither stands on its own body nor lifts inside a trigger zone.
class VehicleRaycaster : public btVehicleRaycaster {
  public:
    VehicleRaycaster(const btCollisionWorld& world, const BodyRec& chassis);
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  private:
    const btCollisionWorld& world_;
    QueryFilter filter_;
};

struct WheelForces {
    btScalar engineForce;  // N along the wheel's forward
    btScalar brakeImpulse; // N·s per step, the most the rolling constraint may take; read only when
                           // engineForce is exactly 0
};

// Turns the torques on a wheel into Bullet's inputs. Bullet ignores its brake while any engine force is
// set, so a brake and a motor together are combined here: the weaker one is taken off the stronger,
// and a brake always works against the wheel's motion.
WheelForces wheelForces(btScalar motorTorque, btScalar brakeTorque, btScalar radius, btScalar forwardSpeed,
                        btScalar dt);

} // namespace engine::physics::bullet
