#pragma once

#include "engine/core/Math.hpp"

// The aerodynamics of the flight model: what the air, the engine and the pilot's
// controls do to an aeroplane, as forces and torques on a rigid body. Body axes are
// the engine's: +z the nose, +y the roof, +x the right wing.
namespace engine::flight {

// The plane's build. Control and stability figures are angular accelerations at the
// reference speed; they grow with the square of the airspeed, as air loads do.
struct Airframe {
    float mass = 1500.0f;         // kg
    Vec3 size{11.0f, 2.5f, 9.0f}; // span, height and length, metres: how hard it is to turn
    float wingArea = 24.0f;       // m²
    float wingIncidence = 6.0f;   // degrees the wing is set above the fuselage line
    float liftSlope = 4.6f;       // lift coefficient per radian of angle of attack
    float stallAngle = 15.0f;     // degrees of wing angle of attack at which the lift peaks
    float stalledLift = 0.35f;    // share of the peak lift left once the wing has stalled
    float stallWidth = 5.0f;      // degrees past the stall over which the lift collapses
    float zeroLiftDrag = 0.07f;   // drag coefficient with no lift
    float inducedDrag = 0.06f;    // drag coefficient per lift coefficient squared
    float broadsideDrag = 1.2f;   // drag coefficient of the wing met edge-on by the air (at 90°)
    float sideArea = 6.0f;        // m² of fuselage and fin the air pushes on sideways
    float maxThrust = 5500.0f;    // N at full throttle
    float airDensity = 1.225f;    // kg/m³
    float referenceSpeed = 50.0f; // m/s at which the figures below hold
    float pitchControl = 1.6f;    // rad/s² of pitch at full stick
    float rollControl = 3.5f;     // rad/s² of roll at full stick
    float pitchStability = 6.0f;  // rad/s² per radian of angle of attack, back towards the flight path
    float yawStability = 6.0f;    // rad/s² per radian of sideslip, nose into the wind
    float rollDamping = 3.0f;     // 1/s of roll rate lost, at the reference speed
    float pitchYawDamping = 2.5f; // 1/s of pitch and yaw rate lost, at the reference speed
    float stillDamping = 0.6f;    // 1/s of every rotation lost even in still air
};

// The pilot's controls.
struct Controls {
    float throttle = 0.0f; // 0 idle .. 1 full
    float pitch = 0.0f;    // -1 nose down .. 1 nose up
    float roll = 0.0f;     // -1 left wing down .. 1 right wing down
};

// The plane's motion as the physics has it.
struct Motion {
    Vec3 velocity{0.0f}; // m/s, world
    Quat orientation{1, 0, 0, 0};
    Vec3 angularVelocity{0.0f}; // rad/s, world
};

// What acts on the plane, and the figures of the flight that follow from its motion.
struct Loads {
    Vec3 force{0.0f};           // N, world, at the centre of mass (gravity not included)
    Vec3 torque{0.0f};          // N·m, world
    Vec3 lift{0.0f};            // N, world: the wing's share of the force
    float airspeed = 0.0f;      // m/s
    float angleOfAttack = 0.0f; // degrees, of the wing
    float sideslip = 0.0f;      // degrees, positive with the air from the right
    bool stalled = false;       // the wing is past its stall angle
};

// The wing's lift coefficient at an angle of attack in degrees: it rises with the
// angle up to the stall, collapses past it, and fades out towards a broadside flow.
float liftCoefficient(const Airframe& airframe, float angleOfAttackDegrees);

// The slowest speed at which full lift carries the plane's weight, m/s.
float stallSpeed(const Airframe& airframe, float gravity = 9.81f);

// Principal moments of inertia (about x, y, z) of a solid block of the airframe's size and mass.
Vec3 blockInertia(const Airframe& airframe);

Loads computeLoads(const Airframe& airframe, const Motion& motion, const Controls& controls);

} // namespace engine::flight
