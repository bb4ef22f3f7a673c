#pragma once

#include "engine/physics/bullet/PairFilter.hpp"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace engine::physics {
class World;
}

namespace app::bench {

// A level's physics world copied into a bare btDiscreteDynamicsWorld: the same shapes where they
// stand, the same pair filter and flags, the dynamic bodies with their mass and damping. What the
// game moves itself (kinematic bodies, characters, static colliders on moving objects) is put where a
// recorded play had it at each step, so the bare world steps what the game's world stepped.
class BareWorld {
  public:
    // Shares the shapes of `source`, which must outlive this copy.
    explicit BareWorld(const engine::physics::World& source);
    ~BareWorld();
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    // Appends where every moved object of `source` stands now, as the step to replay next; false
    // (nothing kept) once the source has gained or lost objects since the copy.
    bool record(const engine::physics::World& source);
    std::size_t recordedSteps() const { return steps_.size(); }
    // One fixed step after placing the moved objects as the next recorded step had them (round and
    // round the recording).
    void step(float dt);
    int objectCount() const { return world_.getNumCollisionObjects(); }

  private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    engine::physics::bullet::PairFilter pairFilter_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::size_t> moved_; // indices into the source's object array, and into objects_
    std::vector<std::vector<btTransform>> steps_;
    std::size_t next_ = 0;
};

} // namespace app::bench
