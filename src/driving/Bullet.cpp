/*
 * Moves the node along its forward axis on each update until its age reaches the lifetime, then
 * has the scene destroy it.
 */
#include "driving/Bullet.hpp"

#include "engine/core/Engine.hpp"

namespace game {

namespace {
constexpr float kLifetime = 2.0f; // seconds of real time
constexpr float kSpeed = 0.8f;    // metres per second of game time
} // namespace

void Bullet::describe(engine::Schema<Bullet>& s) {
    s.field("startTime", &Bullet::startTime);
}

void Bullet::awake() {
    startTime = static_cast<float>(engine().clock().realtimeSinceStartup());
}

void Bullet::update() {
    const float age = static_cast<float>(engine().clock().realtimeSinceStartup()) - startTime;
    // At normal clock speed a full life covers about 0.8 * 2 = 1.6 m.
    if (age < kLifetime)
        transform().translate(transform().forward() * (kSpeed * engine().clock().deltaTime()));
    else
        scene().destroy(gameObject());
}

} // namespace game
