#pragma once

#include "engine/core/Schema.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// Smoke, dust, sparks and sand: small particles that live a moment in the world and are
// drawn, nothing more. They never touch a rule, a body or the game's random numbers,
// and their store is made once when the emitter is created, so a frame allocates
// nothing. They move in game time, so they hold still while the game is paused.
class ParticleEmitter : public Component {
    HC_COMPONENT(ParticleEmitter)
public:
    struct Particle {
        Vec3 position; // world (m)
        Vec3 velocity; // world (m/s)
        float age;     // seconds since it was born
        float life;    // seconds it lives
    };

    bool spark = false;                    // bright streaks added to the picture; else soft puffs
    Vec4 colorStart{0.5f, 0.5f, 0.5f, 0.6f}; // RGBA 0..1 at birth
    Vec4 colorEnd{0.6f, 0.6f, 0.6f, 0.0f};   // RGBA 0..1 at the end of its life
    float sizeStart = 0.3f;                // metres across at birth
    float sizeEnd = 1.0f;                  // metres across at the end of its life
    float lifetime = 1.5f;                 // seconds a particle lives (each a little more or less)
    float rate = 0.0f;                     // particles a second while emitting
    int burst = 0;                         // particles at once each time the emitter is switched on
    int impactBurst = 0;                   // particles at the point of a collision of its body
    float impactSpeed = 3.0f;              // m/s of closing speed below which a collision makes none
    Vec3 direction{0.0f, 1.0f, 0.0f};      // the way particles leave, in the object's own axes
    float speed = 1.0f;                    // m/s at birth
    float spread = 25.0f;                  // degrees either side of `direction`
    float inherit = 0.0f;                  // share of the object's own velocity the particles keep, 0..1
    float gravity = 0.0f;                  // m/s² pulling down; negative rises (warm smoke)
    float drag = 0.5f;                     // 1/s: how quickly particles lose their speed in the air
    float minSpeed = 0.0f;                 // m/s the object must move at for `rate` to emit (dust)
    bool emitting = true;                  // `rate` emits while on
    int capacity = 32;                     // most particles alive at once

    const std::vector<Particle>& particles() const { return live_; }
    // Sets off `count` particles at a world point now (within the capacity).
    void emitAt(const Vec3& point, int count);

    void awake() override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:

    void spawn(const Vec3& point, const Vec3& carried);
    float random(); // 0..1, the emitter's own sequence

    std::vector<Particle> live_; // reserved to `capacity` when created
    std::uint32_t seed_ = 1;
    float owed_ = 0.0f; // fractions of a particle `rate` has earned so far
    Vec3 lastPosition_{0.0f};
    Vec3 objectVelocity_{0.0f};
    bool placed_ = false;
};

} // namespace engine
