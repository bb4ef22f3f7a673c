#pragma once

#include "engine/physics/World.hpp"

#include <glm/vec3.hpp>
#include <vector>

// A town for the physics benchmarks, described once and built both through our World and in bare
// Bullet: a ground and 199 blocks of houses (200 static colliders), 24 loose crates and balls pushed
// around the streets and 6 kinematic cars driving up and down them (30 moving bodies).
namespace engine::physics::bench {

struct StaticBox {
    glm::vec3 centre;
    glm::vec3 halfExtents;
};

struct LooseBody {
    glm::vec3 position;
    float size; // m, half extent of a crate or radius of a ball
    bool ball;
    float mass; // kg
};

struct TownScene {
    std::vector<StaticBox> statics;
    std::vector<LooseBody> loose;
    int cars = 6;
};

TownScene makeTown();

inline constexpr float kStep = 0.02f;  // s
inline constexpr float kSettle = 1.0f; // s simulated before timing, so contacts and pairs exist

// The push on loose body i at time t (N), the same in both builds, so that nothing falls asleep.
glm::vec3 pushOn(int i, float mass, float t);
// Where kinematic car i stands at time t.
glm::vec3 carAt(int i, float t);

// The town built through our World and stepped the same way by every benchmark.
struct WorldTown {
    WorldTown();
    void step();

    struct Loose {
        BodyId body;
        float mass;
    };
    World world;
    std::vector<Loose> loose;
    std::vector<BodyId> cars;
    float time = 0;
};

} // namespace engine::physics::bench
