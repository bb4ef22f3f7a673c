/*
 * Checks the flight model's formulas without an engine or a physics step: an Airframe, a Motion
 * and Controls go into computeLoads, and the returned forces, torques and angles are compared with
 * the expected size or sign. levelAt() supplies the usual motion, flying along +z with the nose
 * raised by a chosen angle. The tests use default airframes and mostly derive their limits from
 * its fields, so retuning it moves those limits too.
 */
#include "engine/toolkits/FlightModel.hpp"

#include <gtest/gtest.h>

namespace engine::flight {
namespace {

constexpr float kG = 9.81f;

// Only the orientation turns; the velocity stays level. The nose angle is therefore also the angle
// between the plane and the oncoming air, before the wing's incidence is added.
Motion levelAt(float speed, float noseUpDegrees = 0.0f) {
    Motion m;
    m.velocity = {0, 0, speed};
    m.orientation = angleAxis(-noseUpDegrees, kRight); // about +x a positive turn lowers the nose
    return m;
}

TEST(FlightModel, LiftRisesToTheStallThenCollapses) {
    const Airframe a;
    const float peak = liftCoefficient(a, a.stallAngle);
    // Below the stall lift is linear, with the slope per radian while angles are passed in
    // degrees. The next check makes the curve odd: -5 degrees gives the exact opposite of 5.
    EXPECT_NEAR(liftCoefficient(a, 5.0f), a.liftSlope * glm::radians(5.0f), 1e-5f);
    EXPECT_NEAR(liftCoefficient(a, -5.0f), -liftCoefficient(a, 5.0f), 1e-6f);
    EXPECT_LT(liftCoefficient(a, a.stallAngle - 1.0f), peak);
    EXPECT_NEAR(liftCoefficient(a, a.stallAngle + a.stallWidth), a.stalledLift * peak, 0.05f * peak)
        << "a few degrees past the stall most of the lift is gone";
    EXPECT_NEAR(liftCoefficient(a, 90.0f), 0.0f, 1e-6f) << "air meeting the wing broadside lifts nothing";
}

TEST(FlightModel, BelowTheStallSpeedNoAngleCarriesTheWeight) {
    const Airframe a;
    const float weight = a.mass * kG;
    const float vs = stallSpeed(a);
    EXPECT_GT(vs, 20.0f);
    EXPECT_LT(vs, 35.0f);
    // Lift grows with the square of speed, so at 0.95 of the stall speed the best angle can carry
    // only about 0.9 of the weight.
    for (float speed : {0.8f * vs, 0.95f * vs}) {
        float best = 0.0f;
        // The sweep runs well past the stall in half-degree steps, so the best value found is
        // close to the true peak of the curve.
        for (float nose = -10.0f; nose <= 60.0f; nose += 0.5f) {
            const Loads l = computeLoads(a, levelAt(speed, nose), Controls{});
            best = std::max(best, l.lift.y);
        }
        EXPECT_LT(best, weight) << "at " << speed << " m/s";
    }
    float best = 0.0f;
    for (float nose = -10.0f; nose <= 60.0f; nose += 0.5f)
        best = std::max(best, computeLoads(a, levelAt(1.1f * vs), Controls{}).lift.y);
    EXPECT_GT(best, 0.0f);
}

TEST(FlightModel, PastTheStallAngleTheWingStallsAndDragSoars) {
    const Airframe a;
    const Loads flying = computeLoads(a, levelAt(40.0f, 5.0f), Controls{});
    const Loads stalled = computeLoads(a, levelAt(40.0f, 30.0f), Controls{});
    EXPECT_FALSE(flying.stalled);
    EXPECT_TRUE(stalled.stalled);
    // The wing sits at its own angle to the fuselage, so it meets the air at the nose angle plus
    // the incidence.
    EXPECT_NEAR(stalled.angleOfAttack, 30.0f + a.wingIncidence, 1e-3f);
    EXPECT_LT(stalled.lift.y, flying.lift.y);
    // Drag points along -z and both values are negative, so "less than three times" means a pull
    // more than three times as strong.
    EXPECT_LT(stalled.force.z, 3.0f * flying.force.z) << "drag holds the stalled plane back far harder";
}

TEST(FlightModel, ThrustPullsAlongTheNoseAndStillAirHasNoOtherForce) {
    const Airframe a;
    Motion still;
    still.orientation = angleAxis(90.0f, kUp); // nose to +x
    // All controls are at full, yet with no airspeed only the thrust may appear. Comparing the
    // length of the force as well as x rules out any sideways or vertical part.
    const Loads l = computeLoads(a, still, Controls{1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(l.force.x, a.maxThrust, 1e-2f);
    EXPECT_NEAR(glm::length(l.force), a.maxThrust, 1e-2f);
    EXPECT_NEAR(glm::length(l.torque), 0.0f, 1e-3f) << "controls need moving air";
}

TEST(FlightModel, BankTiltsTheLiftIntoTheTurn) {
    const Airframe a;
    Motion banked = levelAt(45.0f, 2.0f);
    // Multiplying on the right rolls the plane about its own nose, after the nose has been raised.
    banked.orientation = banked.orientation * angleAxis(-30.0f, kForward); // right wing down
    const Loads l = computeLoads(a, banked, Controls{});
    EXPECT_GT(l.lift.x, 0.0f) << "lift pulls to the right";
    // The angle of the lift from vertical must equal the bank; 0.02 radians allows a little over
    // one degree.
    EXPECT_NEAR(std::atan2(l.lift.x, l.lift.y), glm::radians(30.0f), 0.02f);
}

struct ControlCase {
    const char* what;
    Controls controls;
    Vec3 turn; // the sign of the torque wanted about the body's x (nose down), y (nose right), z (right wing
               // up)
};

// Each control turns the plane about its own axis, in the aeroplane's sense.
const ControlCase kControlCases[] = {
    {"stick back", {0, 1, 0}, {-1, 0, 0}},
    {"stick forward", {0, -1, 0}, {1, 0, 0}},
    {"stick right", {0, 0, 1}, {0, 0, -1}},
    {"stick left", {0, 0, -1}, {0, 0, 1}},
};

TEST(FlightModel, EachControlTurnsThePlaneItsOwnWay) {
    const Airframe a;
    const Motion trimmed = levelAt(a.referenceSpeed, 0.0f); // flying along the nose: no stability torque
    for (const ControlCase& c : kControlCases) {
        SCOPED_TRACE(c.what);
        const Vec3 torque = computeLoads(a, trimmed, c.controls).torque;
        for (int axis = 0; axis < 3; ++axis) {
            // A zero entry demands almost no torque on that axis, so a control may not leak into
            // another. Otherwise multiplying by the wanted sign makes a correct torque positive:
            // -5000 about x with -1 wanted gives 5000, which passes.
            if (c.turn[axis] == 0)
                EXPECT_NEAR(torque[axis], 0.0f, 1e-2f);
            else
                EXPECT_GT(torque[axis] * c.turn[axis], 1000.0f);
        }
    }
}

TEST(FlightModel, ControlsWeakenWithTheSquareOfTheAirspeed) {
    const Airframe a;
    const Controls back{0, 1, 0};
    const float fast = computeLoads(a, levelAt(40.0f), back).torque.x;
    const float slow = computeLoads(a, levelAt(20.0f), back).torque.x;
    // Half the speed leaves a quarter of the torque: (20 / 40)^2 = 0.25.
    EXPECT_NEAR(slow / fast, 0.25f, 0.01f);
}

TEST(FlightModel, SideslipSwingsTheNoseIntoTheWind) {
    const Airframe a;
    Motion m = levelAt(40.0f);
    // 8 across and 40 ahead puts the flight path about 11 degrees to the right of the nose.
    m.velocity = {8, 0, 40}; // drifting right of the nose
    const Loads l = computeLoads(a, m, Controls{});
    EXPECT_GT(l.sideslip, 0.0f);
    EXPECT_GT(l.torque.y, 0.0f) << "nose to the right";
    EXPECT_LT(l.force.x, 0.0f) << "the side of the fuselage resists the drift";
}

} // namespace
} // namespace engine::flight
