// What the component layer costs over the world it drives: the town of TownScene stepped once through
// World directly and once as a scene of objects with colliders and rigid bodies under a PhysicsSystem.
// Both make the same calls each step (pushes on the loose bodies, the kinematic cars moved); the ratio
// of the two step times is the layer's cost.

#include "TownScene.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/World.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Random.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::physics::bench {
namespace {


// The same town as a level would hold it: the houses under one root, each crate and ball an object with
// its collider, each car a kinematic body whose collider sits on a child.
struct SceneTown {
    SceneTown() {
        const TownScene town = makeTown();
        GameObject& houses = scene.createObject("Town");
        for (const StaticBox& s : town.statics) {
            GameObject& house = scene.createObject("house", &houses);
            house.transform().setPosition(s.centre);
            add<BoxCollider>(house).size = s.halfExtents * 2.0f;
        }
        GameObject& props = scene.createObject("Props");
        for (const LooseBody& l : town.loose) {
            GameObject& prop = scene.createObject(l.ball ? "ball" : "crate", &props);
            prop.transform().setPosition(l.position);
            if (l.ball)
                add<SphereCollider>(prop).radius = l.size;
            else
                add<BoxCollider>(prop).size = glm::vec3(l.size * 2.0f);
            RigidBody& body = add<RigidBody>(prop);
            body.mass = l.mass;
            loose.push_back(&body);
        }
        for (int i = 0; i < town.cars; ++i) {
            GameObject& car = scene.createObject("car" + std::to_string(i));
            car.transform().setPosition(carAt(i, 0));
            add<RigidBody>(car).setKinematic(true);
            add<BoxCollider>(scene.createObject("hull", &car)).size = {2, 1.5f, 4.4f};
            cars.push_back(&car.transform());
        }
        scene.addSystem(std::make_unique<PhysicsSystem>(scene));
        physics = PhysicsSystem::of(scene);
        scene.activate();
        while (time < kSettle)
            step();
    }

    template <class T> static T& add(GameObject& o) {
        return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
    }

    void step() {
        for (std::size_t i = 0; i < loose.size(); ++i)
            loose[i]->addForce(pushOn(static_cast<int>(i), loose[i]->mass, time));
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->setPosition(carAt(static_cast<int>(i), time));
        physics->fixedStep(kStep);
        time += kStep;
    }

    Log log;
    PreferenceStore prefs;
    Random random{1};
    PlatformServices services{
        BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + BuildSettings::kShippedFile), log};
    Engine engine{log, prefs, random, services};
    Scene scene{engine, 0, "town"};
    PhysicsSystem* physics = nullptr;
    std::vector<RigidBody*> loose;
    std::vector<Transform*> cars;
    float time = 0;
};

void BM_TownStepThroughWorld(benchmark::State& state) {
    WorldTown town;
    for (auto _ : state)
        town.step();
}
BENCHMARK(BM_TownStepThroughWorld)->Unit(benchmark::kMicrosecond);

void BM_TownStepThroughComponents(benchmark::State& state) {
    SceneTown town;
    for (auto _ : state)
        town.step();
}
BENCHMARK(BM_TownStepThroughComponents)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine::physics::bench
