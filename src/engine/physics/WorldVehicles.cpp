/*
 * Runs wheeled vehicles on Bullet's raycast vehicle, where wheels are rays and springs on one
 * chassis body. The setters only store values per wheel; driveWheels turns them into forces before
 * the step's integration, and readWheels afterwards collects spin, contact and pose for wheel() to
 * report. The acting flag decides whether the wheels push the chassis at all, and is off for a
 * kinematic chassis. Each vehicle and its chassis point at each other, so adding and removing must
 * update both sides.
 */
#include "engine/physics/World.hpp"
#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/VehicleParts.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <cmath>
#include <string>

namespace engine::physics {

using namespace bullet;

namespace {

constexpr btScalar kRollInfluence = 0.1f;      // share of the side grip that rolls the chassis; less keeps
                                               // a car on its wheels in turns
constexpr btScalar kSuspensionHeadroom = 2.0f; // each spring may carry this many times the whole
                                               // vehicle's weight, enough for a six-wheel truck landing hard
constexpr btScalar kTwoPi = 2 * SIMD_PI;

// Rest length and damping may be zero, while radius, stiffness and friction slip must be above it.
// The index goes into the message so that the caller can tell which wheel was refused.
void checkWheel(std::string_view where, std::size_t index, const WheelDesc& wheel) {
    const std::string name = "wheel " + std::to_string(index) + " ";
    requireFinite(where, name + "connection", wheel.connection);
    requirePositive(where, name + "radius", wheel.radius);
    requireFinite(where, name + "suspension rest length", wheel.suspensionRestLength);
    if (wheel.suspensionRestLength < 0) fail(where, name + "suspension rest length must not be negative");
    requirePositive(where, name + "stiffness", wheel.stiffness);
    requireFinite(where, name + "damping", wheel.damping);
    if (wheel.damping < 0) fail(where, name + "damping must not be negative");
    requirePositive(where, name + "friction slip", wheel.frictionSlip);
}

// Returns the index unchanged so that callers can check and subscript in one expression. A vehicle
// with four wheels accepts 0 to 3.
int checkedWheel(std::string_view where, const VehicleRec& vehicle, int wheel) {
    if (wheel < 0 || wheel >= static_cast<int>(vehicle.wheels.size()))
        fail(where, "vehicle " + std::to_string(vehicle.id.value) + " has no wheel " + std::to_string(wheel));
    return wheel;
}

} // namespace

void World::Impl::setActing(VehicleRec& vehicle, bool acting) {
    // Repeating the current state must not reset the spin of wheels that are already turning.
    if (vehicle.acting == acting) return;
    for (int i = 0; i < vehicle.vehicle->getNumWheels(); ++i) {
        btWheelInfo& info = vehicle.vehicle->getWheelInfo(i);
        // Bullet keeps turning an airborne wheel by its last delta, so a stale one would spin the
        // wheel when it acts again. Matching lastRotation to the current angle makes the next rpm
        // count only new rotation.
        info.m_deltaRotation = 0;
        vehicle.controls[static_cast<std::size_t>(i)].lastRotation = info.m_rotation;
    }
    vehicle.acting = acting;
}

void World::Impl::destroyVehicle(VehicleRec& vehicle) {
    setActing(vehicle, false);
    BodyRec& chassis = *vehicle.chassis;
    // Cleared before applyGravity, just as addVehicle sets it before the same call, so that
    // gravity is settled for the chassis's new state.
    chassis.vehicle = nullptr;
    applyGravity(chassis);
    // Undoes the DISABLE_DEACTIVATION set by addVehicle. The force variant is needed because
    // Bullet's plain setter refuses to leave that state.
    if (!chassis.kinematic) chassis.rigid->forceActivationState(ACTIVE_TAG);
    // The map owns the record, so the reference is dead after this line and the erase has to come
    // last.
    vehicles.erase(vehicle.id.value);
}

void World::Impl::driveWheels(VehicleRec& vehicle, float dt) {
    if (!vehicle.acting) return;
    const BodyRec& chassis = *vehicle.chassis;
    btRigidBody& rigid = *chassis.rigid;
    // An impulse changes the velocity at once, so the springs and tyres below already work against
    // this step's gravity. With gravity of 10 and a dt of 0.02, the chassis gains 0.2 m/s
    // downwards.
    if (chassis.useGravity) rigid.applyCentralImpulse(toBt(kGravity) * chassis.mass * dt);
    const btTransform& frame = rigid.getCenterOfMassTransform();
    // Bullet's suspension works per unit of chassis mass; ours is in N/m and N·s/m per wheel.
    const btScalar mass = chassis.mass;
    for (int i = 0; i < vehicle.vehicle->getNumWheels(); ++i) {
        const WheelDesc& desc = vehicle.wheels[static_cast<std::size_t>(i)];
        const WheelControl& control = vehicle.controls[static_cast<std::size_t>(i)];
        btWheelInfo& info = vehicle.vehicle->getWheelInfo(i);
        // Worked out each step from the current mass: 40000 N/m on a 1000 kg chassis becomes 40.
        info.m_suspensionStiffness = desc.stiffness / mass;
        info.m_wheelsDampingCompression = desc.damping / mass;
        info.m_wheelsDampingRelaxation = desc.damping / mass;
        // Gravity's y is negative, hence the minus. At gravity of 10, a 1000 kg vehicle gets a cap
        // of 20000 N per wheel.
        info.m_maxSuspensionForce = mass * -kGravity.y * kSuspensionHeadroom;
        info.m_frictionSlip = desc.frictionSlip;
        const btScalar steer = btRadians(control.steerDegrees);
        vehicle.vehicle->setSteeringValue(steer, i);
        // The wheel's rolling direction in world space: 0 degrees gives the chassis's +Z, 90
        // degrees its +X.
        const btVector3 heading = frame.getBasis() * btVector3(std::sin(steer), 0, std::cos(steer));
        const btVector3 offset = frame.getBasis() * info.m_chassisConnectionPointCS;
        // Velocity at the wheel's mount includes the chassis's turning, so wheels on the outside
        // of a bend read faster. It is negative when rolling backwards.
        const btScalar speed = rigid.getVelocityInLocalPoint(offset).dot(heading);
        const WheelForces forces =
            wheelForces(control.motorTorque, control.brakeTorque, desc.radius, speed, dt);
        // Bullet keeps engine force and brake from step to step, so both are written every time,
        // zero included.
        vehicle.vehicle->applyEngineForce(forces.engineForce, i);
        vehicle.vehicle->setBrake(forces.brakeImpulse, i);
    }
    // Run here rather than as Bullet's action after the step's integration: its impulses then move the
    // chassis in this very step, and a car at rest reads zero velocity instead of one step of gravity.
    vehicle.vehicle->updateVehicle(dt);
}

// Also runs for a vehicle that is not acting, so that its wheels still follow the chassis; such
// wheels report no contact and no spin.
void World::Impl::readWheels(VehicleRec& vehicle, float dt) {
    for (int i = 0; i < vehicle.vehicle->getNumWheels(); ++i) {
        WheelControl& control = vehicle.controls[static_cast<std::size_t>(i)];
        btWheelInfo& info = vehicle.vehicle->getWheelInfo(i);
        // Read before the wheel's pose is brought up to date, which clears Bullet's contact flag.
        control.grounded = vehicle.acting && info.m_raycastInfo.m_isInContact;
        if (vehicle.acting) {
            // Radians per step become turns per minute: 0.2 rad in 0.02 s is 10 rad/s, about 95.5
            // rpm. dt must not be zero.
            control.rpm = (info.m_rotation - control.lastRotation) / dt * 60 / kTwoPi;
            // Only the angle within a turn matters for the wheel's pose; keeping it small keeps it precise.
            info.m_rotation = std::fmod(info.m_rotation, kTwoPi);
            // Must follow the wrap. If 6.4 wraps to about 0.117 but 6.4 were kept, the next step
            // would read as nearly a full turn backwards.
            control.lastRotation = info.m_rotation;
        } else {
            control.rpm = 0;
        }
        vehicle.vehicle->updateWheelTransform(i, false);
    }
}

// All checks come before anything is created, so a refused description leaves the world as it was.
// A body carries at most one vehicle.
VehicleId World::addVehicle(const VehicleDesc& desc) {
    constexpr std::string_view where = "addVehicle";
    Impl& w = *impl_;
    BodyRec& chassis = w.body(desc.chassis, where);
    if (chassis.vehicle)
        fail(where, "body " + std::to_string(chassis.id.value) + " already carries vehicle " +
                        std::to_string(chassis.vehicle->id.value));
    if (desc.wheels.empty()) fail(where, "a vehicle needs at least one wheel");
    for (std::size_t i = 0; i < desc.wheels.size(); ++i)
        checkWheel(where, i, desc.wheels[i]);

    auto vehicle = std::make_unique<VehicleRec>();
    vehicle->id = VehicleId{w.nextVehicle++};
    vehicle->user = desc.user;
    vehicle->chassis = &chassis;
    vehicle->wheels = desc.wheels;
    vehicle->controls.resize(desc.wheels.size());
    // Bullet's vehicle holds plain pointers to the raycaster and the rigid body, so the record
    // owns the raycaster and the chassis must outlive the vehicle.
    vehicle->raycaster = std::make_unique<VehicleRaycaster>(w.world, chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle->vehicle =
        std::make_unique<btRaycastVehicle>(tuning, chassis.rigid.get(), vehicle->raycaster.get());
    // Y up: right is axis 0, up axis 1, forward axis 2.
    vehicle->vehicle->setCoordinateSystem(0, 1, 2);
    // Mounts are given relative to the body's own origin, but Bullet places a body at its centre
    // of mass, hence the subtraction.
    for (const WheelDesc& wheel : desc.wheels) {
        // Bullet's wheel forward is up × axle, so for +Z forward the axle points left.
        btWheelInfo& info = vehicle->vehicle->addWheel(
            toBt(wheel.connection - chassis.centerOfMass), btVector3(0, -1, 0), btVector3(-1, 0, 0),
            wheel.suspensionRestLength, wheel.radius, tuning, false);
        // Bullet wants centimetres here: a rest length of 0.3 m gives 30, which lets the spring
        // compress to nothing.
        info.m_maxSuspensionTravelCm = wheel.suspensionRestLength * 100;
        info.m_rollInfluence = kRollInfluence;
        info.m_raycastInfo.m_isInContact = false;
        info.m_raycastInfo.m_groundObject = nullptr;
    }
    // Puts the springs at rest length and computes the poses, so that wheel() has a sensible pose
    // before the first step.
    vehicle->vehicle->resetSuspension();
    for (int i = 0; i < vehicle->vehicle->getNumWheels(); ++i)
        vehicle->vehicle->updateWheelTransform(i, false);

    chassis.vehicle = vehicle.get();
    w.applyGravity(chassis);
    // A sleeping chassis would not respond to motor torque, so it is kept awake while it carries a
    // vehicle.
    chassis.rigid->forceActivationState(DISABLE_DEACTIVATION);
    // Taken before the move empties the pointer. The record itself stays put on the heap, so
    // chassis.vehicle remains valid.
    VehicleRec& rec = *vehicle;
    w.vehicles.emplace(rec.id.value, std::move(vehicle));
    w.setActing(rec, !chassis.kinematic);
    return rec.id;
}

void World::removeVehicle(VehicleId id) {
    impl_->destroyVehicle(impl_->vehicle(id, "removeVehicle"));
}

bool World::contains(VehicleId id) const {
    return impl_->vehicles.count(id.value) != 0;
}

void* World::vehicleUser(VehicleId id) const {
    return impl_->vehicle(id, "vehicleUser").user;
}

int World::wheelCount(VehicleId id) const {
    return static_cast<int>(impl_->vehicle(id, "wheelCount").wheels.size());
}

// Takes effect at the next driveWheels and holds until changed.
void World::setSteerAngle(VehicleId id, int wheel, float degrees) {
    constexpr std::string_view where = "setSteerAngle";
    VehicleRec& vehicle = impl_->vehicle(id, where);
    requireFinite(where, "steer angle", degrees);
    vehicle.controls[static_cast<std::size_t>(checkedWheel(where, vehicle, wheel))].steerDegrees = degrees;
}

// Either sign is accepted, unlike brake torque, which must not be negative.
void World::setMotorTorque(VehicleId id, int wheel, float newtonMetres) {
    constexpr std::string_view where = "setMotorTorque";
    VehicleRec& vehicle = impl_->vehicle(id, where);
    requireFinite(where, "motor torque", newtonMetres);
    vehicle.controls[static_cast<std::size_t>(checkedWheel(where, vehicle, wheel))].motorTorque =
        newtonMetres;
}

void World::setBrakeTorque(VehicleId id, int wheel, float newtonMetres) {
    constexpr std::string_view where = "setBrakeTorque";
    VehicleRec& vehicle = impl_->vehicle(id, where);
    requireFinite(where, "brake torque", newtonMetres);
    if (newtonMetres < 0) fail(where, "brake torque must not be negative");
    vehicle.controls[static_cast<std::size_t>(checkedWheel(where, vehicle, wheel))].brakeTorque =
        newtonMetres;
}

// Steering and torques are the latest values set, while rpm, contact and pose date from the last
// readWheels. Contact comes from the stored copy because updating the pose clears Bullet's own
// flag.
WheelState World::wheel(VehicleId id, int wheel) const {
    constexpr std::string_view where = "wheel";
    const VehicleRec& vehicle = impl_->vehicle(id, where);
    const int index = checkedWheel(where, vehicle, wheel);
    const WheelControl& control = vehicle.controls[static_cast<std::size_t>(index)];
    const btWheelInfo& info = vehicle.vehicle->getWheelInfo(index);
    return {control.steerDegrees, control.motorTorque, control.brakeTorque,
            control.rpm,          control.grounded,    toPose(info.m_worldTransform)};
}

} // namespace engine::physics
