/*
 * Lays out the benchmark town from fixed formulas and builds it in a World. makeTown gives the
 * boxes and loose bodies, while pushOn and carAt depend on nothing but their arguments, so another
 * build fed the same times gets the same motion. WorldTown turns these into colliders and bodies,
 * then steps itself up to kSettle before its constructor returns.
 */
#include "TownScene.hpp"

#include <cmath>

namespace engine::physics::bench {

TownScene makeTown() {
    TownScene town;
    town.statics.push_back({{0, -0.5f, 0}, {200, 0.5f, 200}});
    // Blocks on a 20 m grid leave streets of at least 4 m between them.
    for (int i = 0; i < 14 && town.statics.size() < 200; ++i)
        for (int j = 0; j < 15 && town.statics.size() < 200; ++j) {
            // A half extent of 5 to 8, so neighbours 20 apart leave at least 20 - 16 = 4. The
            // centre is at y = height, which puts the base on the ground.
            const float width = 5.0f + static_cast<float>((i * 7 + j * 3) % 4);
            const float height = 4.0f + static_cast<float>((i * 5 + j * 11) % 9);
            town.statics.push_back(
                {{-140.0f + 20.0f * static_cast<float>(i), height, -140.0f + 20.0f * static_cast<float>(j)},
                 {width, height, width}});
        }
    for (int k = 0; k < 24; ++k) {
        // Midway between two block columns: k = 5 gives -30, between those at -40 and -20.
        const float street = -130.0f + 20.0f * static_cast<float>(k % 12);
        const float along = -100.0f + 9.0f * static_cast<float>(k);
        const bool ball = k % 3 == 0;
        const float size = ball ? 0.5f : 0.4f + 0.1f * static_cast<float>(k % 4);
        town.loose.push_back({{street, size + 0.01f, along}, size, ball, 20.0f + static_cast<float>(k)});
    }
    return town;
}

glm::vec3 pushOn(int i, float mass, float t) {
    // Scaling by mass gives light and heavy bodies the same peak acceleration, 6 m/s² on each
    // axis. The index shifts the phase, so they do not move in unison.
    const float phase = static_cast<float>(i);
    return mass * 6.0f * glm::vec3(std::sin(0.9f * t + phase), 0, std::cos(0.7f * t + 2 * phase));
}

// Takes every second street and swings 120 m either way, at 12 m/s at most. With a half height of
// 0.75, a car at y = 1 clears the ground by 0.25.
glm::vec3 carAt(int i, float t) {
    return {-110.0f + 40.0f * static_cast<float>(i), 1.0f,
            120.0f * std::sin(0.1f * t + static_cast<float>(i))};
}

WorldTown::WorldTown() {
    const TownScene town = makeTown();
    for (const StaticBox& s : town.statics) {
        ColliderDesc desc;
        desc.shape = BoxShape{s.halfExtents};
        desc.localPose.position = s.centre;
        world.addCollider(desc);
    }
    for (const LooseBody& l : town.loose) {
        BodyDesc desc;
        desc.pose.position = l.position;
        desc.mass = l.mass;
        const BodyId body = world.addBody(desc);
        ColliderDesc shape;
        shape.shape = l.ball ? Shape{SphereShape{l.size}} : Shape{BoxShape{glm::vec3(l.size)}};
        shape.body = body;
        world.addCollider(shape);
        loose.push_back({body, l.mass});
    }
    for (int i = 0; i < town.cars; ++i) {
        BodyDesc desc;
        desc.pose.position = carAt(i, 0);
        desc.kinematic = true;
        const BodyId body = world.addBody(desc);
        ColliderDesc shape;
        shape.shape = BoxShape{{1, 0.75f, 2.2f}};
        shape.body = body;
        world.addCollider(shape);
        cars.push_back(body);
    }
    while (time < kSettle)
        step();
}

// Pushes and poses use the time before the step, and time advances last, in the same order as
// BareTown::step().
void WorldTown::step() {
    for (std::size_t i = 0; i < loose.size(); ++i)
        world.addForce(loose[i].body, pushOn(static_cast<int>(i), loose[i].mass, time));
    for (std::size_t i = 0; i < cars.size(); ++i)
        world.setBodyPose(cars[i], {carAt(static_cast<int>(i), time)});
    world.step(kStep);
    time += kStep;
}

} // namespace engine::physics::bench
