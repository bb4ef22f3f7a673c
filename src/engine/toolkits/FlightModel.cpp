/*
 * Computes the air loads and thrust on a plane from its airframe, motion and controls, keeping no
 * state between calls. computeLoads works out the flow angles in body axes, sums the forces in
 * world axes, and builds an angular acceleration that blockInertia turns into torque.
 * liftCoefficient supplies the lift curve, and stallSpeed relies on the same peak value. Weight is
 * not part of the result, so the caller's physics must add it.
 */
#include "engine/toolkits/FlightModel.hpp"

#include <algorithm>
#include <cmath>

namespace engine::flight {

namespace {
constexpr float kQuarterTurn = 90.0f; // degrees
constexpr float kSlowest = 0.5f;      // m/s below which the air does nothing

float radians(float degrees) {
    return glm::radians(degrees);
}
} // namespace

// Lift grows in a straight line up to the stall angle. Past it the peak is scaled by two factors
// that both start at 1, so the curve has no jump there.
float liftCoefficient(const Airframe& a, float angle) {
    const float magnitude = std::abs(angle);
    const float sign = angle < 0.0f ? -1.0f : 1.0f;
    if (magnitude <= a.stallAngle) return a.liftSlope * radians(angle);
    const float peak = a.liftSlope * radians(a.stallAngle);
    // With a stall angle of 15, a width of 10 and a stalledLift of 0.5, an angle of 20 gives
    // collapse 0.5 and share 0.75; the fade of 70/75 then leaves about 0.7 of the peak.
    const float collapse = std::min(1.0f, (magnitude - a.stallAngle) / a.stallWidth);
    const float share = 1.0f - (1.0f - a.stalledLift) * collapse;
    // Reaches zero at 90 degrees and stays there, so a wing moving backwards gives no lift.
    const float fade = std::max(0.0f, (kQuarterTurn - magnitude) / (kQuarterTurn - a.stallAngle));
    return sign * peak * share * fade;
}

float stallSpeed(const Airframe& a, float gravity) {
    const float peak = a.liftSlope * radians(a.stallAngle);
    // Solves weight = 0.5 * density * v² * area * peak for v, the slowest speed at which level
    // flight can be held on lift alone.
    return std::sqrt(2.0f * a.mass * gravity / (a.airDensity * a.wingArea * peak));
}

Vec3 blockInertia(const Airframe& a) {
    const Vec3 s2 = a.size * a.size;
    // The diagonal of a solid box's inertia about its centre. For 1200 kg and a size of (10, 2,
    // 8), the x entry is 100 * (4 + 64) = 6800.
    return a.mass / 12.0f * Vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y);
}

Loads computeLoads(const Airframe& a, const Motion& m, const Controls& c) {
    Loads out;
    // A quaternion that has drifted from unit length would scale the vectors it turns.
    const Quat toWorld = glm::normalize(m.orientation);
    const Quat toBody = glm::inverse(toWorld);
    const Vec3 forward = toWorld * kForward;
    const Vec3 right = toWorld * kRight;
    const float throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    out.force = forward * (throttle * a.maxThrust);

    const Vec3 air = toBody * m.velocity; // the plane's own motion through still air, body axes
    const float speed = glm::length(air);
    out.airspeed = speed;
    const Vec3 spinBody = toBody * m.angularVelocity;
    // Applied outside the speed test, so a plane without airflow still loses its spin.
    Vec3 accel = -a.stillDamping * spinBody; // rad/s², body axes

    // Keeps the divisions by speed away from zero. Below it thrust and still damping remain, and
    // the angles keep their Loads defaults.
    if (speed > kSlowest) {
        // Sinking gives a positive angle: 50 m/s forward and 5 m/s down make about 5.7 degrees.
        const float bodyAngle = std::atan2(-air.y, air.z);
        // Rounding can push the ratio just past 1, where asin would return NaN.
        const float slip = std::asin(std::clamp(air.x / speed, -1.0f, 1.0f));
        out.angleOfAttack = glm::degrees(bodyAngle) + a.wingIncidence;
        out.sideslip = glm::degrees(slip);
        out.stalled = std::abs(out.angleOfAttack) > a.stallAngle;

        const float q = 0.5f * a.airDensity * speed * speed; // dynamic pressure, Pa
        const Vec3 along = m.velocity / speed;
        const float cl = liftCoefficient(a, out.angleOfAttack);
        const float edgeOn = std::sin(radians(out.angleOfAttack));
        const float cd = a.zeroLiftDrag + a.inducedDrag * cl * cl + a.broadsideDrag * edgeOn * edgeOn;
        // Lift stands across the flight path in the plane of the wing's chord: a bank tilts it.
        const Vec3 liftAxis = glm::cross(along, right);
        const float liftAxisLength = glm::length(liftAxis);
        // Flight straight along the wing leaves no axis to normalise, so lift keeps its default.
        if (liftAxisLength > 1e-4f) out.lift = liftAxis / liftAxisLength * (q * a.wingArea * cl);
        const Vec3 drag = -along * (q * a.wingArea * cd);
        const Vec3 side = -right * (q * a.sideArea * std::sin(slip));
        out.force += out.lift + drag + side;

        // Control power follows dynamic pressure: at half the reference speed load is 0.25 and
        // damping 0.5, so the stick has a quarter of its effect.
        const float load = q / (0.5f * a.airDensity * a.referenceSpeed * a.referenceSpeed);
        const float damping = std::sqrt(load);
        const float pitch = std::clamp(c.pitch, -1.0f, 1.0f);
        const float roll = std::clamp(c.roll, -1.0f, 1.0f);
        // About +x a positive turn lowers the nose; about +z it raises the right wing;
        // about +y it swings the nose to the right.
        accel.x += load * (-a.pitchControl * pitch + a.pitchStability * bodyAngle) -
                   a.pitchYawDamping * damping * spinBody.x;
        accel.y += load * a.yawStability * slip - a.pitchYawDamping * damping * spinBody.y;
        accel.z += load * (-a.rollControl * roll) - a.rollDamping * damping * spinBody.z;
    }
    // The inertia is diagonal only in body axes, so the multiplication must come before the turn
    // to world axes.
    out.torque = toWorld * (blockInertia(a) * accel);
    return out;
}

} // namespace engine::flight
