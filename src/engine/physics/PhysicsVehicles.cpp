// Vehicles: the wheel colliders under a body make a ray-cast vehicle of it.

#include "engine/physics/PhysicsEntries.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"

#include <algorithm>

namespace engine {

using physicsglue::relativePose;
using physicsglue::worldPose;

// Built before the first step after a wheel came or went, so that a car whose body and wheels are
// enabled one by one is built once, with every wheel.
void PhysicsSystem::buildVehicles() {
    for (auto& body : bodies_) {
        if (!body->vehicleStale) continue;
        body->vehicleStale = false;
        physics::World& world = worldForChange("build a vehicle");
        if (body->vehicle) world.removeVehicle(body->vehicle);
        body->vehicle = {};
        const physics::Pose chassis = worldPose(body->component.transform());
        physics::VehicleDesc desc;
        desc.chassis = body->id;
        desc.user = &body->component;
        std::vector<WheelCollider*> wheels;
        for (auto& e : wheels_) {
            if (e->body != &body->component) continue;
            const WheelCollider& w = e->component;
            physics::WheelDesc wheel;
            wheel.connection = relativePose(chassis, worldPose(w.transform())).position;
            wheel.radius = w.radius;
            wheel.suspensionRestLength = w.suspensionDistance;
            wheel.stiffness = w.suspensionSpring;
            wheel.damping = w.suspensionDamper;
            wheel.frictionSlip = w.friction;
            desc.wheels.push_back(wheel);
            wheels.push_back(&e->component);
        }
        if (wheels.empty()) continue;
        guarded(body->component, [&] { body->vehicle = world.addVehicle(desc); });
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->vehicle_ = body->vehicle;
            wheels[i]->wheelIndex_ = body->vehicle ? static_cast<int>(i) : -1;
        }
    }
}

void PhysicsSystem::pushWheelInputs() {
    for (auto& e : wheels_) {
        WheelCollider& w = e->component;
        if (!w.vehicle_) continue;
        guarded(w, [&] {
            physics::World& world = worldForChange("drive a wheel");
            world.setSteerAngle(w.vehicle_, w.wheelIndex_, w.steerAngle);
            world.setMotorTorque(w.vehicle_, w.wheelIndex_, w.motorTorque);
            // A brake only holds; a negative torque from game code is no brake at all.
            world.setBrakeTorque(w.vehicle_, w.wheelIndex_, std::max(0.0f, w.brakeTorque));
        });
    }
}

} // namespace engine
