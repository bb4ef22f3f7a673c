/*
 * Runs a small particle simulation in world space. Particles come from three places, a burst on
 * enabling, a burst on collision and a steady rate in update, and all pass through spawn, which
 * refuses them once the reserved store is full. Each update measures the object's velocity, ages
 * and moves the living, drops the dead and only then adds new ones. The measured velocity is
 * shared: it feeds inherited motion, the minimum speed test and the trail.
 */
#include "engine/components/ParticleEmitter.hpp"

#include "engine/core/Contacts.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace engine {

void ParticleEmitter::describe(Schema<ParticleEmitter>& s) {
    s.field("spark", &ParticleEmitter::spark)
        .field("colorStart", &ParticleEmitter::colorStart)
        .field("colorEnd", &ParticleEmitter::colorEnd)
        .field("sizeStart", &ParticleEmitter::sizeStart)
        .field("sizeEnd", &ParticleEmitter::sizeEnd)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("rate", &ParticleEmitter::rate)
        .field("burst", &ParticleEmitter::burst)
        .field("impactBurst", &ParticleEmitter::impactBurst)
        .field("impactSpeed", &ParticleEmitter::impactSpeed)
        .field("direction", &ParticleEmitter::direction)
        .field("speed", &ParticleEmitter::speed)
        .field("spread", &ParticleEmitter::spread)
        .field("inherit", &ParticleEmitter::inherit)
        .field("gravity", &ParticleEmitter::gravity)
        .field("drag", &ParticleEmitter::drag)
        .field("minSpeed", &ParticleEmitter::minSpeed)
        .field("emitting", &ParticleEmitter::emitting)
        .field("capacity", &ParticleEmitter::capacity);
}

// Must run before anything is emitted, since spawn takes the reserved room as its limit. The
// seed's lowest bit is forced on because the shifts and xors in random would turn a zero seed into
// zero for ever.
void ParticleEmitter::awake() {
    live_.reserve(static_cast<std::size_t>(std::clamp(capacity, 0, 1024)));
    // Its own numbers, from its place in the scene: the game's random sequence stays untouched.
    seed_ = static_cast<std::uint32_t>(std::hash<std::string>{}(gameObject().path())) | 1u;
}

float ParticleEmitter::random() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits fit a float exactly, and both 0 and 1 can come out.
    return static_cast<float>(seed_ & 0xffffffu) / static_cast<float>(0xffffff);
}

// Forgets the last position, so a move made while switched off is not read as a huge speed; the
// burst therefore leaves with no inherited velocity.
void ParticleEmitter::onEnable() {
    placed_ = false;
    objectVelocity_ = Vec3(0.0f);
    if (burst > 0) emitAt(transform().position(), burst);
}

void ParticleEmitter::spawn(const Vec3& point, const Vec3& carried) {
    // Never grows the vector: a particle too many is dropped, not queued.
    if (live_.size() >= live_.capacity()) return;
    // A direction within `spread` of the emitter's own, spread evenly over the cone.
    const Vec3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0.0f, 1.0f, 0.0f);
    // The cross product with Y shrinks to nothing as the axis nears vertical and could not be
    // normalized, so X is used there.
    const Vec3 side = std::abs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, Vec3(0, 1, 0))) : Vec3(1, 0, 0);
    const Vec3 up = glm::cross(side, axis);
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // The cosine is drawn evenly, not the angle, which would crowd the middle. With spread 60
    // cosMax is 0.5, and a draw of 0.5 gives 0.75, about 41 degrees off the axis.
    const float cosT = 1.0f - random() * (1.0f - cosMax);
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float turn = glm::two_pi<float>() * random();
    const Vec3 local = axis * cosT + (side * std::cos(turn) + up * std::sin(turn)) * sinT;
    const Vec3 heading = transform().rotation() * local;
    // A lifetime of 1.5 gives 1.125 to 1.875 seconds; the floor keeps life above zero.
    const float life = std::max(0.05f, lifetime * (0.75f + 0.5f * random()));
    live_.push_back({point, heading * speed * (0.7f + 0.6f * random()) + carried, 0.0f, life});
}

void ParticleEmitter::emitAt(const Vec3& point, int count) {
    for (int i = 0; i < count; ++i)
        spawn(point, objectVelocity_ * inherit);
}

void ParticleEmitter::update() {
    const float dt = engine().clock().deltaTime();
    // No time has passed, so nothing moves, and the division by dt below is avoided.
    if (dt <= 0.0f) return;
    const Vec3 position = transform().position();
    if (placed_) objectVelocity_ = (position - lastPosition_) / dt;
    lastPosition_ = position;
    placed_ = true;

    // Exponential, so the loss does not depend on frame rate: drag 0.5 leaves about 61% of the
    // speed after one second.
    const float damping = std::exp(-std::max(drag, 0.0f) * dt);
    for (Particle& p : live_) {
        p.age += dt;
        p.velocity = p.velocity * damping + Vec3(0.0f, -gravity * dt, 0.0f);
        p.position += p.velocity * dt;
    }
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const Particle& p) { return p.age >= p.life; }),
                live_.end());

    const bool moving = glm::length(objectVelocity_) >= minSpeed;
    if (!emitting || rate <= 0.0f || !moving) {
        // Dropping the remainder means a pause in emission is not made up for later.
        owed_ = 0.0f;
        return;
    }
    // At rate 20 and 0.016 s a frame earns 0.32: the fourth frame reaches 1.28, emits one particle
    // and carries 0.28 on.
    owed_ += rate * dt;
    for (; owed_ >= 1.0f; owed_ -= 1.0f) {
        // Spread along the way the emitter came this frame, so a fast car leaves a trail, not clumps.
        const Vec3 along = position - objectVelocity_ * dt * random();
        spawn(along, objectVelocity_ * inherit);
    }
}

void ParticleEmitter::onCollisionEnter(const Collision& collision) {
    if (impactBurst > 0 && glm::length(collision.relativeVelocity) >= impactSpeed)
        emitAt(collision.point, impactBurst);
}

} // namespace engine
