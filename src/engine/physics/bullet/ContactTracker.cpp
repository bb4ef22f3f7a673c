#include "engine/physics/bullet/ContactTracker.hpp"

#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/Records.hpp"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>

namespace engine::physics::bullet {
namespace {

// A contact point this close (m) begins a touch; a trigger overlap begins only at real penetration.
// Either lasts while the pair keeps any contact point, so resting contacts that jitter around the
// threshold do not report again.
constexpr btScalar kTouchDistance = 0.01f;

struct Sample {
    ContactTracker::Pair pair;
    btScalar distance;
    ColliderRec* a; // the collider with the lower handle
    ColliderRec* b;
    btVector3 point;
    btVector3 normal; // from b towards a
};

btVector3 velocityAt(const ColliderRec& c, const btVector3& point) {
    if (!c.body) return {0, 0, 0};
    const BodyRec& body = *c.body;
    return body.velocityBefore + body.spinBefore.cross(point - body.centreBefore);
}

BodyId bodyId(const ColliderRec& c) {
    return c.body ? c.body->id : BodyId{};
}
void* bodyUser(const ColliderRec& c) {
    return c.body ? c.body->user : nullptr;
}

void collect(btDispatcher& dispatcher, std::vector<Sample>& samples) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderRec* c0 = colliderAt(*manifold.getBody0(), point.m_index0);
            ColliderRec* c1 = colliderAt(*manifold.getBody1(), point.m_index1);
            if (!c0 || !c1) continue;
            // Bullet's normal points from body 1 towards body 0.
            const bool swap = c1->id < c0->id;
            ColliderRec* a = swap ? c1 : c0;
            ColliderRec* b = swap ? c0 : c1;
            samples.push_back({{a->id.value, b->id.value},
                               point.getDistance(),
                               a,
                               b,
                               (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5),
                               swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB});
        }
    }
    std::sort(samples.begin(), samples.end(), [](const Sample& l, const Sample& r) {
        return l.pair != r.pair ? l.pair < r.pair : l.distance < r.distance;
    });
}

const ContactTracker::Pair& pairOf(const Sample& s) {
    return s.pair;
}
const ContactTracker::Pair& pairOf(const ContactTracker::Pair& p) {
    return p;
}

ContactEvent contactEvent(const Sample& s) {
    return {s.a->id,
            s.b->id,
            s.a->user,
            s.b->user,
            bodyId(*s.a),
            bodyId(*s.b),
            bodyUser(*s.a),
            bodyUser(*s.b),
            toGlm(s.point),
            toGlm(s.normal),
            toGlm(velocityAt(*s.a, s.point) - velocityAt(*s.b, s.point))};
}

TriggerEvent triggerEvent(const Sample& s) {
    // The trigger side comes first; when both are triggers that is the lower handle.
    const ColliderRec& trigger = s.a->trigger ? *s.a : *s.b;
    const ColliderRec& other = s.a->trigger ? *s.b : *s.a;
    return {trigger.id,      other.id,      trigger.user,      other.user,
            bodyId(trigger), bodyId(other), bodyUser(trigger), bodyUser(other)};
}

void keepNear(const std::vector<ContactTracker::Pair>& before, const std::vector<Sample>& samples,
              std::vector<ContactTracker::Pair>& now,
              const std::function<bool(const ContactTracker::Pair&)>& stillNear) {
    const std::size_t reported = now.size();
    for (const ContactTracker::Pair& pair : before) {
        const bool seen =
            std::binary_search(samples.begin(), samples.end(), pair,
                               [](const auto& l, const auto& r) { return pairOf(l) < pairOf(r); });
        if (!seen && stillNear(pair)) now.push_back(pair);
    }
    std::inplace_merge(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(reported), now.end());
}

} // namespace

void ContactTracker::update(btDispatcher& dispatcher, const std::function<bool(const Pair&)>& stillNear) {
    std::vector<Sample> samples;
    collect(dispatcher, samples);

    std::vector<Pair> touching;
    std::vector<Pair> overlapping;
    contactEvents_.clear();
    triggerEvents_.clear();
    for (std::size_t i = 0; i < samples.size();) {
        const Sample& deepest = samples[i];
        const bool trigger = deepest.a->trigger || deepest.b->trigger;
        std::vector<Pair>& before = trigger ? overlapping_ : touching_;
        const bool was = std::binary_search(before.begin(), before.end(), deepest.pair);
        const bool begins = trigger ? deepest.distance < 0 : deepest.distance <= kTouchDistance;
        if (was || begins) (trigger ? overlapping : touching).push_back(deepest.pair);
        if (!was && begins) {
            if (trigger)
                triggerEvents_.push_back(triggerEvent(deepest));
            else
                contactEvents_.push_back(contactEvent(deepest));
        }
        while (i < samples.size() && samples[i].pair == deepest.pair)
            ++i;
    }
    // Bullet drops a compound child's contacts as soon as the bounds stop meeting, which a resting
    // body's jitter does; a pair parts only when it is clearly apart.
    keepNear(touching_, samples, touching, stillNear);
    keepNear(overlapping_, samples, overlapping, stillNear);
    touching_ = std::move(touching);
    overlapping_ = std::move(overlapping);
}

} // namespace engine::physics::bullet
