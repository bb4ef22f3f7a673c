#pragma once

#include "engine/physics/bullet/Records.hpp"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics::bullet {

// Which objects may touch: never two of one owner; a trigger with anything that moves (bodies,
// characters); two solid objects only when one is a dynamic body. Static-static pairs never form.
inline bool canPair(const ObjectTag& a, const ObjectTag& b) {
    if (a.owner == b.owner) return false;
    if (a.trigger || b.trigger) return a.motion != Motion::Static || b.motion != Motion::Static;
    return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return canPair(tagOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject)),
                       tagOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject)));
    }
};

} // namespace engine::physics::bullet
