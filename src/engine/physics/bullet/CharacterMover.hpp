#pragma once

#include "engine/physics/Character.hpp"
#include "engine/physics/bullet/Queries.hpp"
#include "engine/physics/bullet/Records.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <optional>

namespace engine::physics::bullet {

// One move of a character: a side pass that slides along whatever it meets as along walls, and a down
// pass that keeps a grounded character on the ground. When the side pass is blocked, the move is tried
// again raised by the step offset (an up pass first, and the down pass lowering it again), which is
// how steps and walkable slopes are climbed. Bodies are obstacles like anything else: the character
// never pushes them.
class CharacterMover {
  public:
    CharacterMover(btCollisionWorld& world, const CharacterRec& character);

    struct Outcome {
        btVector3 position;
        MoveResult result;
    };
    Outcome move(const btVector3& start, const btVector3& displacement);

  private:
    struct Attempt {
        btVector3 position;
        MoveResult result;
        std::optional<QueryHit> ground;
    };

    Attempt attempt(const btVector3& start, const btVector3& horizontal, btScalar vertical,
                    btScalar stepUp) const;
    btScalar moveAlong(Attempt& attempt, const btVector3& direction, btScalar length) const;
    void slide(Attempt& attempt, const btVector3& motion) const;
    void lower(Attempt& attempt, btScalar drop, btScalar snap) const;
    btScalar travelTo(const QueryHit& hit, const btVector3& direction) const;
    std::optional<QueryHit> sweepFrom(const btVector3& from, const btVector3& direction,
                                      btScalar length) const;
    void record(Attempt& attempt, const QueryHit& hit, const btVector3& direction, btScalar travel) const;
    bool steppedOnto(const QueryHit& ground, const btVector3& start) const;
    bool walkable(const btVector3& normal) const;
    bool isLedge(const QueryHit& hit) const;
    btVector3 depenetrate(btVector3 position) const;

    btCollisionWorld& world_;
    const CharacterRec& character_;
    const btConvexShape& shape_;
    QueryFilter filter_;
    btScalar cosSlope_;
};

} // namespace engine::physics::bullet
