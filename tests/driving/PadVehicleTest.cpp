/*
 * Drives a rigid-body van by fingers or a mouse on its screen pads, then checks the torque and
 * steering at its wheels and the motion that results. Van builds the scene, wires the pads and
 * wheels into the vehicle and lets it settle; the tests make input frames, step the world with
 * them and read the wheels, the vehicle and forwardSpeed. PadVehicle::speed2 and
 * PadVehicle::rotate are static, so they outlive a single van, and a test that depends on a
 * starting value has to set it first.
 */
#include "engine/toolkits/PadVehicle.hpp"

#include "DrivingWorld.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::PadVehicle;
using engine::Platform;
using engine::TouchPhase;

// A 1,500 kg van on the pad-driven vehicle, its five pads laid out as the scenes do.
struct Van {
    DrivingWorld world;
    engine::GameObject* van = nullptr;
    engine::RigidBody* body = nullptr;
    PadVehicle* vehicle = nullptr;
    // Filled in the order of corners: 0 front left, 1 front right, 2 rear left, 3 rear right. The
    // tests pick driven and steered wheels by this index.
    std::vector<engine::GameObject*> wheels;
    engine::GameObject* race = nullptr;
    engine::GameObject* brake = nullptr;
    engine::GameObject* handbrake = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;

    explicit Van(Platform platform = Platform::Android) {
        world.engine.setPlatform(platform);
        world.load([this](engine::Scene& s) {
            ground(s);
            van = &object(s, "Van", {0.0f, 0.5f, 0.0f});
            body = &add<engine::RigidBody>(*van);
            body->mass = 1500.0f;
            auto& hull = add<engine::BoxCollider>(*van);
            hull.size = {1.9f, 1.6f, 4.6f};
            // The hull spans 0.4 to 2.0 above the van's origin, while a wheel at 0.4 with radius
            // 0.38 reaches down to 0.02, so the wheels meet the ground before the hull does.
            hull.center = {0.0f, 1.2f, 0.0f};
            const engine::Vec3 corners[] = {
                {-0.85f, 0.4f, 1.5f}, {0.85f, 0.4f, 1.5f}, {-0.85f, 0.4f, -1.5f}, {0.85f, 0.4f, -1.5f}};
            for (const engine::Vec3& c : corners) {
                engine::GameObject& w = object(s, "Wheel", c, van);
                add<engine::WheelCollider>(w).radius = 0.38f;
                wheels.push_back(&w);
            }
            auto pad = [&](const char* name, engine::Vec2 at) {
                engine::GameObject& o = object(s, name, {0, 0, 0});
                auto& widget = add<engine::ImageWidget>(o);
                widget.image.name = name;
                widget.anchor = "bottom-right";
                // The pads in a group are 110 apart and 90 wide, which leaves a gap of 20, so a
                // finger at one pad's centre cannot also land on its neighbour.
                widget.rect = {at.x, at.y, 90.0f, 90.0f};
                return &o;
            };
            race = pad("race", {-70.0f, 70.0f});
            brake = pad("brake", {-180.0f, 70.0f});
            handbrake = pad("handbrake", {-290.0f, 70.0f});
            left = pad("left", {-690.0f, 70.0f});
            right = pad("right", {-580.0f, 70.0f});
            vehicle = &add<PadVehicle>(*van);
            vehicle->race = race;
            vehicle->brake = brake;
            vehicle->handbrake = handbrake;
            vehicle->left = left;
            vehicle->right = right;
            vehicle->wheels = wheels;
        });
        world.seconds(0.5f); // settle on the springs
    }
    engine::Vec2 on(const engine::GameObject* pad) const {
        const engine::Rect r = pad->getComponent<engine::ImageWidget>()->screenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    // Finger ids follow the list order from 0, so race stays finger 0 when a test goes from {race}
    // to {race, left}. The touches are Stationary from the start, with no Began frame, so the pads
    // have to answer to being held. An empty list gives a frame without touches.
    engine::InputFrame touching(std::initializer_list<const engine::GameObject*> pads) const {
        std::vector<engine::Touch> touches;
        int id = 0;
        for (const auto* p : pads)
            touches.push_back(finger(id++, on(p), TouchPhase::Stationary));
        return fingers(touches);
    }
    // Projects the velocity on the van's nose: positive ahead, negative in reverse, with any
    // sideways slide left out.
    float forwardSpeed() const { return glm::dot(body->velocity(), van->transform().forward()); }
    engine::WheelCollider& wheel(int i) const { return *wheels[static_cast<std::size_t>(i)]->getComponent<engine::WheelCollider>(); }
};

// The input is a function because the pads' screen positions are known only once a Van has been
// built.
struct HoldRow {
    const char* name;
    Platform platform;
    std::function<engine::InputFrame(const Van&)> input;
};

// GoogleTest picks this up by argument type and prints the row's sentence in failures instead of
// raw bytes.
void PrintTo(const HoldRow& r, std::ostream* os) {
    *os << r.name;
}

// Every way of holding the gas pad works it the same.
const HoldRow kGasHolds[] = {
    {"a finger on the gas pad", Platform::Android, [](const Van& v) { return v.touching({v.race}); }},
    {"the held mouse on the gas pad", Platform::Linux,
     [](const Van& v) {
         return mouse({v.on(v.race), true, false, false});
     }},
};

class GasPad : public ::testing::TestWithParam<HoldRow> {};

TEST_P(GasPad, PullsTheVanAwayBriskly) {
    Van v(GetParam().platform);
    const engine::InputFrame held = GetParam().input(v);
    v.world.seconds(3.0f, held);
    // About 0-35 km/h in three seconds: lively for a loaded van, easy to hold on a town road.
    EXPECT_GT(v.forwardSpeed(), 7.0f);
    EXPECT_LT(v.forwardSpeed(), 13.0f);
    EXPECT_NEAR(v.van->transform().position().x, 0.0f, 0.2f) << "straight ahead";
    EXPECT_GT(v.wheel(2).motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(v.wheel(0).motorTorque, 0.0f) << "rear-wheel drive";
}

// Test names may hold only letters, digits and underscores, so the suffix is the row's index and
// not its sentence.
INSTANTIATE_TEST_SUITE_P(PadVehicle, GasPad, ::testing::ValuesIn(kGasHolds),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(PadVehicle, TopsOutAtItsTopSpeedAndBrakesToAStopInAFewLengths) {
    Van v;
    v.world.seconds(20.0f, v.touching({v.race}));
    EXPECT_GT(v.forwardSpeed(), 0.9f * v.vehicle->topSpeed);
    EXPECT_LT(v.forwardSpeed(), v.vehicle->topSpeed + 0.3f);
    const float from = v.van->transform().position().z;
    int frames = 0;
    // The loop ends at 1 m/s, not at 0, because the brake pad held at a standstill starts to
    // reverse the van. The cap of 600 frames keeps a van that never slows from hanging the test.
    for (; frames < 600 && v.forwardSpeed() > 1.0f; ++frames)
        v.world.frame(v.touching({v.brake}));
    const float distance = v.van->transform().position().z - from;
    // About 7.5 m/s²: a firm stop that still reads as a laden van, not a wall.
    EXPECT_GT(distance, 20.0f) << "from 72 km/h";
    // From 20 m/s down to 1 m/s at 7.5 m/s² takes (400 - 1) / 15, about 26.6 m, near the middle of
    // the accepted range.
    EXPECT_LT(distance, 32.0f) << "from 72 km/h";
    EXPECT_NEAR(v.van->transform().position().x, 0.0f, 0.2f) << "brakes pull straight";
}

TEST(PadVehicle, TheBrakePadReversesFromAStandstillUpToReverseSpeed) {
    Van v;
    v.world.seconds(6.0f, v.touching({v.brake}));
    EXPECT_LT(v.forwardSpeed(), -0.8f * v.vehicle->reverseSpeed);
    EXPECT_GT(v.forwardSpeed(), -v.vehicle->reverseSpeed - 0.3f);
    // One frame is enough and must not become many: the check needs the van to be still rolling
    // backwards when the gas goes down.
    v.world.frame(v.touching({v.race}));
    EXPECT_FLOAT_EQ(v.wheel(2).brakeTorque, v.vehicle->brakeTorque) << "gas brakes a reversing van first";
    EXPECT_FLOAT_EQ(v.wheel(2).motorTorque, 0.0f);
}

TEST(PadVehicle, SteerPadsTurnTheFrontWheelsTowardALockThatShrinksWithSpeed) {
    Van v;
    v.world.seconds(0.1f, v.touching({v.right}));
    EXPECT_GT(v.vehicle->steerAngle, 5.0f);
    EXPECT_LT(v.vehicle->steerAngle, v.vehicle->maxSteerAngle) << "the wheels turn over time, not at once";
    // With the 0.1 s above this makes 0.6 s on the pad, long enough to reach full lock from the
    // partial angle.
    v.world.seconds(0.5f, v.touching({v.right}));
    EXPECT_NEAR(v.vehicle->steerAngle, v.vehicle->maxSteerAngle, 0.5f);
    EXPECT_FLOAT_EQ(v.wheel(0).steerAngle, v.vehicle->steerAngle);
    EXPECT_FLOAT_EQ(v.wheel(2).steerAngle, 0.0f);
    v.world.seconds(0.4f);
    EXPECT_FLOAT_EQ(v.vehicle->steerAngle, 0.0f) << "let go, the wheels come back straight";

    v.world.seconds(4.0f, v.touching({v.race}));
    // The gas stays down so the speed holds while steering. Left is negative, so the angle must
    // pass fastSteerAngle yet stay five degrees short of maxSteerAngle.
    v.world.seconds(1.0f, v.touching({v.race, v.left}));
    EXPECT_LT(v.vehicle->steerAngle, -v.vehicle->fastSteerAngle);
    EXPECT_GT(v.vehicle->steerAngle, -v.vehicle->maxSteerAngle + 5.0f) << "less lock at speed";
    v.world.seconds(2.0f, v.touching({v.race, v.left}));
    EXPECT_LT(v.van->transform().position().x, -3.0f) << "turned left";
    // An up vector with y above 0.9 means a tilt of less than about 26 degrees.
    EXPECT_GT(v.van->transform().up().y, 0.9f) << "still on its wheels";
}

TEST(PadVehicle, TheHandbrakeLocksTheRearWheels) {
    Van v(Platform::Linux);
    v.world.seconds(3.0f, v.touching({v.race}));
    v.world.frame(v.touching({v.handbrake}));
    EXPECT_FLOAT_EQ(v.wheel(2).brakeTorque, v.vehicle->handbrakeTorque);
    EXPECT_FLOAT_EQ(v.wheel(3).brakeTorque, v.vehicle->handbrakeTorque);
    EXPECT_LT(v.wheel(0).brakeTorque, v.vehicle->handbrakeTorque);
    const float before = v.forwardSpeed();
    v.world.seconds(1.0f, v.touching({v.handbrake}));
    EXPECT_LT(v.forwardSpeed(), before - 3.0f);
}

TEST(PadVehicle, PadsWhoseWidgetIsOffDoNothing) {
    Van v(Platform::Linux);
    for (auto* p : {v.race, v.brake, v.handbrake, v.left, v.right})
        p->getComponent<engine::ImageWidget>()->on = false;
    // The fingers still land on the pads' rectangles, so only the widgets' switched-off state can
    // keep the van from moving or steering.
    v.world.seconds(2.0f, v.touching({v.race, v.right}));
    EXPECT_NEAR(v.forwardSpeed(), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(v.vehicle->steerAngle, 0.0f);
}

TEST(PadVehicle, StandsStillWhileItsBodyIsKinematic) {
    Van v;
    // Steering first gives a non-zero angle to freeze. The left pad is held later, so an angle
    // that still moved would show.
    v.world.seconds(0.3f, v.touching({v.right}));
    const float steer = v.vehicle->steerAngle;
    v.body->setKinematic(true);
    const engine::Vec3 at = v.van->transform().position();
    v.world.seconds(2.0f, v.touching({v.race, v.left}));
    EXPECT_EQ(v.van->transform().position(), at);
    EXPECT_FLOAT_EQ(v.vehicle->steerAngle, steer);
    EXPECT_FLOAT_EQ(v.wheel(2).motorTorque, 0.0f);
    EXPECT_FLOAT_EQ(PadVehicle::speed2, 0.0f);

    v.body->setKinematic(false);
    v.world.seconds(2.0f, v.touching({v.race}));
    EXPECT_GT(v.forwardSpeed(), 3.0f) << "it drives again once dynamic";
}

// The last write to rotate hides earlier ones, so the log counts show how many pedals acted. With
// gas at rest, gas sets it and the released brake clears it: one line each, ending false. At 3 m/s
// speed2 is 9, above 5, and a released pedal leaves rotate alone; at 1 m/s it is 3 and both clear
// it.
struct PedalRow {
    const char* name;
    bool gas;
    bool brake;
    float speed; // m/s, the van's speed when the frame starts
    bool before; // rotate before the frame
    bool after;  // rotate after it
    int set;     // "a agya...." lines in the frame
    int cleared; // "nikal agya...." lines in the frame
};

void PrintTo(const PedalRow& r, std::ostream* os) {
    *os << r.name;
}

// speed2 is the speed × 3; the gas pedal runs first, the brake pedal last.
const PedalRow kPedalRows[] = {
    {"gas held at rest: the brake pedal, let go, clears it last", true, false, 0.0f, false, false, 1, 1},
    {"gas held at speed: the let-go brake pedal leaves it alone above 5", true, false, 3.0f, false, true, 1,
     0},
    {"brake held at speed", false, true, 3.0f, false, true, 1, 0},
    {"both held", true, true, 0.0f, false, true, 2, 0},
    {"no pedal above 5: the spinners keep going", false, false, 3.0f, true, true, 0, 0},
    {"no pedal at 5 or less: both pedals clear it", false, false, 1.0f, true, false, 0, 2},
};

class PedalRule : public ::testing::TestWithParam<PedalRow> {};

TEST_P(PedalRule, PublishesSpeedAndRotate) {
    const PedalRow& row = GetParam();
    Van v;
    v.body->setVelocity(v.van->transform().forward() * row.speed);
    PadVehicle::rotate = row.before;
    // The half second of settling in Van has already run frames with no pedal held, and their
    // lines would spoil the counts.
    v.world.log.clear();
    std::initializer_list<const engine::GameObject*> none{};
    engine::InputFrame input = row.gas && row.brake ? v.touching({v.race, v.brake})
                               : row.gas            ? v.touching({v.race})
                               : row.brake          ? v.touching({v.brake})
                                                    : v.touching(none);
    v.world.frame(input);
    // The tolerance allows for speed gained or lost within the frame itself.
    EXPECT_NEAR(PadVehicle::speed2, glm::length(v.body->velocity()) * 3.0f, 0.5f);
    EXPECT_EQ(PadVehicle::rotate, row.after);
    EXPECT_EQ(v.world.logCount("a agya...."), row.set);
    EXPECT_EQ(v.world.logCount("nikal agya...."), row.cleared);
}

INSTANTIATE_TEST_SUITE_P(PadVehicle, PedalRule, ::testing::ValuesIn(kPedalRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

} // namespace
} // namespace game::testing
