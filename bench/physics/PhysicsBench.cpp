/*
 * Times a simulated step and a ray cast in a small town, each through World and through plain
 * Bullet, and a character's walk through World alone. Each benchmark builds its town before the
 * timed loop, and the town's constructor runs the settling steps, so neither is measured. BareTown
 * does by hand what WorldTown does, from the same makeTown, pushOn, carAt, kStep and kSettle. A
 * change to the stepping of one has to be made in the other, or the pair no longer measures the
 * same work.
 */
#include "TownScene.hpp"
#include "engine/physics/World.hpp"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::physics::bench {
namespace {

constexpr int kRayCount = 1024;

// The same town as a plain Bullet program would build it: static rigid bodies, one shape per body.
struct BareTown {
    BareTown() {
        world.setGravity(btVector3(0, -9.81f, 0));
        const TownScene town = makeTown();
        for (const StaticBox& s : town.statics)
            add(std::make_unique<btBoxShape>(btVector3(s.halfExtents.x, s.halfExtents.y, s.halfExtents.z)), 0,
                s.centre);
        for (const LooseBody& l : town.loose) {
            std::unique_ptr<btCollisionShape> shape;
            if (l.ball)
                shape = std::make_unique<btSphereShape>(l.size);
            else
                shape = std::make_unique<btBoxShape>(btVector3(l.size, l.size, l.size));
            loose.push_back({add(std::move(shape), l.mass, l.position), l.mass});
        }
        for (int i = 0; i < town.cars; ++i) {
            btRigidBody* car = add(std::make_unique<btBoxShape>(btVector3(1, 0.75f, 2.2f)), 0, carAt(i, 0));
            // Mass 0 made the car static; this flag lets step() place it by transform while it
            // still pushes loose bodies. Deactivation is off because step() does not call
            // activate() on cars.
            car->setCollisionFlags(car->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            car->setActivationState(DISABLE_DEACTIVATION);
            cars.push_back(car);
        }
        while (time < kSettle)
            step();
    }

    // The world keeps raw pointers to the bodies, and members are destroyed in reverse order,
    // bodies before world. Removing them first keeps the world's destructor from touching freed
    // bodies.
    ~BareTown() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    // Takes ownership of the shape. The returned pointer stays good as the vector grows, since it
    // holds unique_ptrs. A body with mass needs its inertia worked out from the shape; at mass 0
    // it stays zero.
    btRigidBody* add(std::unique_ptr<btCollisionShape> shape, float mass, glm::vec3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        shapes.push_back(std::move(shape));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void step() {
        for (std::size_t i = 0; i < loose.size(); ++i) {
            const glm::vec3 f = pushOn(static_cast<int>(i), loose[i].mass, time);
            // Bullet clears forces after stepSimulation, so the push is given again each step. A
            // force alone does not wake a sleeping body, hence activate().
            loose[i].body->applyCentralForce(btVector3(f.x, f.y, f.z));
            loose[i].body->activate();
        }
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const glm::vec3 at = carAt(static_cast<int>(i), time);
            cars[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        }
        // With 0 substeps Bullet advances once by the whole time given instead of saving up time
        // and interpolating, so one call is one step.
        world.stepSimulation(kStep, 0, kStep);
        time += kStep;
    }

    struct Loose {
        btRigidBody* body;
        float mass;
    };
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Takes the addresses of the four members above, so it has to be declared after them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<Loose> loose;
    std::vector<btRigidBody*> cars;
    float time = 0;
};

// Rays as the game casts them: taps straight down into the town, sensors along the streets.
std::vector<RayQuery> townRays() {
    std::vector<RayQuery> rays;
    unsigned seed = 12345;
    // Fixed seed and unsigned wrap-around, so both raycast benchmarks get the same rays. Sixteen
    // bits of the seed give a value from 0 to 1, both ends included.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int i = 0; i < kRayCount; ++i) {
        const glm::vec3 origin(-150 + 300 * next(), 1 + 40 * next(), -150 + 300 * next());
        // Even rays go straight down with the default reach; odd ones slant and stop at 20. The
        // constant -0.1 keeps a slanted direction from being zero, which could not be normalised.
        if (i % 2 == 0)
            rays.push_back({origin, {0, -1, 0}});
        else
            rays.push_back({origin, {next() - 0.5f, -0.1f, next() - 0.5f}, 20.0f});
    }
    return rays;
}

void BM_TownStep(benchmark::State& state) {
    WorldTown town;
    for (auto _ : state)
        town.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TownStep)->Unit(benchmark::kMicrosecond);

void BM_TownStepBareBullet(benchmark::State& state) {
    BareTown town;
    for (auto _ : state)
        town.step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TownStepBareBullet)->Unit(benchmark::kMicrosecond);

void BM_TownRaycast(benchmark::State& state) {
    WorldTown town;
    const std::vector<RayQuery> rays = townRays();
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += town.world.raycast(rays[i]).has_value();
        i = (i + 1) % rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TownRaycast);

void BM_TownRaycastBareBullet(benchmark::State& state) {
    BareTown town;
    const std::vector<RayQuery> rays = townRays();
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const RayQuery& ray = rays[i];
        const glm::vec3 direction = glm::normalize(ray.direction);
        // Bullet casts between two points, so an unbounded ray needs a finite end. Origins lie at
        // most 41 above the ground, so 500 takes the downward rays to it.
        const float length = std::isinf(ray.maxDistance) ? 500.0f : ray.maxDistance;
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        const btVector3 to = from + btVector3(direction.x, direction.y, direction.z) * length;
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        town.world.rayTest(from, to, callback);
        hits += callback.hasHit();
        i = (i + 1) % rays.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TownRaycastBareBullet);

void BM_CharacterWalkInTown(benchmark::State& state) {
    WorldTown town;
    CharacterDesc desc;
    desc.position = {-130, 1.1f, -100};
    const CharacterId walker = town.world.addCharacter(desc);
    float t = 0;
    for (auto _ : state) {
        // The town is not stepped here. x swings between -1 and 1, z between -3 and 3 five times
        // slower, so the walker turns back instead of heading off one way.
        town.world.simpleMove(walker, {std::sin(t), 0, 3 * std::cos(0.2f * t)}, kStep);
        t += kStep;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharacterWalkInTown);

} // namespace
} // namespace engine::physics::bench
