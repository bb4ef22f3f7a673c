/*
 * Runs one busy scene twice from scratch for 30 simulated seconds and demands that every object
 * ends in a bit-identical pose. The scene mixes falling crates, a driven car, a turning kinematic
 * gate and a walking character, with a component that changes the world on each update. A final
 * check on distances travelled keeps the comparison from passing on a scene where nothing moved.
 */
#include "PhysicsSceneFixture.hpp"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

// Drives a car in a circle and swings a kinematic gate: game code changing the world every frame.
class Driver : public Component {
    HC_COMPONENT(Driver)
  public:
    // Steering and gate angle are computed from the level time rather than added up per call, so
    // they depend on nothing kept from earlier updates.
    void update() override {
        const float t = static_cast<float>(engine().clock().timeSinceLevelLoad());
        for (Transform* child : transform().children()) {
            if (auto* w = child->gameObject().getComponent<WheelCollider>()) {
                w->motorTorque = 300.0f;
                // Only wheels ahead of the car's origin steer, swinging up to 15 to either side;
                // the rear ones just push.
                if (child->localPosition().z > 0) w->steerAngle = 15.0f * std::sin(t * 0.5f);
            }
        }
        if (GameObject* gate = scene().find("gate")) gate->transform().setLocalEulerAngles({0, 40.0f * t, 0});
    }
};
void Driver::describe(Schema<Driver>&) {}

void town(Scene& s) {
    ground(s);
    // Crates start in four columns 1.1 apart, each higher and more tilted than the last. Crate 5,
    // for example, starts at x = 1.1, y = 6, turned by 35 and 65 degrees.
    for (int i = 0; i < 12; ++i) {
        GameObject& crate =
            object(s, "crate" + std::to_string(i), {static_cast<float>(i % 4) * 1.1f, 1.0f + static_cast<float>(i), 8});
        crate.transform().setLocalEulerAngles({static_cast<float>(i) * 7.0f, static_cast<float>(i) * 13.0f, 0});
        box(crate, {1, 1, 1});
        body(crate, 5.0f);
    }
    GameObject& gate = object(s, "gate", {-6, 1, 8});
    box(gate, {6, 2, 0.3f});
    body(gate, 100.0f, true);

    GameObject& car = object(s, "car", {0, 0.8f, -10});
    body(car, 1500.0f);
    box(car, {1.8f, 0.6f, 4.0f}).center = {0, 0.2f, 0};
    for (Vec3 corner :
         {Vec3(-0.8f, 0, 1.3f), Vec3(0.8f, 0, 1.3f), Vec3(-0.8f, 0, -1.3f), Vec3(0.8f, 0, -1.3f)})
        add<WheelCollider>(object(s, "wheel", Vec3(0, 0.8f, -10) + corner, &car)).radius = 0.35f;
    add<Driver>(car);

    GameObject& boy = object(s, "boy", {5, 0, 0});
    add<CharacterController>(boy);
    add<Walker>(boy).speed = {-0.7f, 0, 1.1f};
}

// Every object's world pose, bit for bit.
std::vector<float> poses(Scene& s) {
    std::vector<float> out;
    // Adds seven floats per object in visiting order, so two results can be compared only if both
    // scenes visit their objects alike.
    s.forEachObject([&](GameObject& o) {
        const Vec3 at = o.transform().position();
        const Quat turn = o.transform().rotation();
        out.insert(out.end(), {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z});
    });
    return out;
}

struct Outcome {
    std::vector<float> poses;
    // Straight line from start to end, not the length of the path.
    float carTravel = 0.0f; // m
    float boyTravel = 0.0f; // m
};

Outcome run() {
    PhysicsScene p;
    p.load(town);
    const Vec3 car = p.find("car").transform().position();
    const Vec3 boy = p.find("boy").transform().position();
    p.t.seconds(30);
    return {poses(p.scene()), glm::distance(car, p.find("car").transform().position()),
            glm::distance(boy, p.find("boy").transform().position())};
}

TEST(SceneDeterminismTest, TwoFreshRunsOfTheSameSceneEndInTheSamePlacesAfterThirtySeconds) {
    const Outcome first = run();
    const Outcome second = run();
    // The sizes must agree first, because memcmp reads the first run's byte count from both
    // buffers.
    ASSERT_EQ(first.poses.size(), second.poses.size());
    EXPECT_EQ(std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)), 0);
    // Things did move in those 30 s: the car drove, the boy walked (into the crates, in the end).
    EXPECT_GT(first.carTravel, 10.0f);
    EXPECT_GT(first.boyTravel, 5.0f);
}

} // namespace
} // namespace engine
