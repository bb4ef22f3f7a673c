#include "engine/physics/bullet/VehicleParts.hpp"

#include <cmath>

namespace engine::physics::bullet {
namespace {

constexpr btScalar kRollingSpeed = 0.05f; // m/s, slower than this a wheel counts as standing

btScalar sign(btScalar v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

VehicleRaycaster::VehicleRaycaster(const btCollisionWorld& world, const BodyRec& chassis)
    : world_(world), filter_{.layerMask = kAllLayers, .skipOwner = &chassis} {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    const btVector3 ray = to - from;
    const btScalar length = ray.length();
    if (length <= 0) return nullptr;
    const std::optional<QueryHit> hit = bullet::castRay(world_, from, ray / length, length, filter_);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = hit->point;
    result.m_hitNormalInWorld = hit->normal;
    result.m_distFraction = hit->distance / length;
    return const_cast<btCollisionObject*>(hit->object);
}

WheelForces wheelForces(btScalar motorTorque, btScalar brakeTorque, btScalar radius, btScalar forwardSpeed,
                        btScalar dt) {
    const btScalar motor = motorTorque / radius;
    const btScalar brake = brakeTorque / radius;
    if (brake <= 0) return {motor, 0};
    const btScalar moving = std::abs(forwardSpeed) < kRollingSpeed ? 0 : sign(forwardSpeed);
    if (brake >= std::abs(motor)) {
        // The brake holds: it stops the wheel, helped by a motor pulling against the motion and weakened
        // by one pushing with it.
        return {0, (brake - moving * motor) * dt};
    }
    // The motor wins: the brake takes off what it can, and adds to a motor that works against the motion.
    const btScalar drive = sign(motor);
    const bool against = moving != 0 && moving != drive;
    return {against ? motor + drive * brake : motor - drive * brake, 0};
}

} // namespace engine::physics::bullet
