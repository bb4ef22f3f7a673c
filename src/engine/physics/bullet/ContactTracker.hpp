#pragma once

#include "engine/physics/Events.hpp"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <cstdint>
#include <functional>
#include <vector>

// Finds the pairs of colliders that touch (contacts) or overlap (triggers) after a step, one entry per
// pair, and reports the pairs that were not there after the step before, in handle order.
namespace engine::physics::bullet {

class ContactTracker {
  public:
    struct Pair;
    // `stillNear` tells whether a pair Bullet no longer reports is still within the release distance.
    void update(btDispatcher& dispatcher, const std::function<bool(const Pair&)>& stillNear);
    const std::vector<ContactEvent>& contactEvents() const { return contactEvents_; }
    const std::vector<TriggerEvent>& triggerEvents() const { return triggerEvents_; }

    struct Pair {
        std::uint32_t low; // collider handles, low < high
        std::uint32_t high;
        friend auto operator<=>(const Pair&, const Pair&) = default;
    };

  private:
    std::vector<Pair> touching_;
    std::vector<Pair> overlapping_;
    std::vector<ContactEvent> contactEvents_;
    std::vector<TriggerEvent> triggerEvents_;
};

} // namespace engine::physics::bullet
