#include "engine/physics/bullet/CharacterMover.hpp"

#include "engine/physics/bullet/Convert.hpp"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <algorithm>
#include <cmath>

namespace engine::physics::bullet {
namespace {

const btVector3 kUp(0, 1, 0);
constexpr int kMaxSlides = 4;                // sweeps of one side pass; enough for a corner
constexpr btScalar kMinMove = 1e-5f;         // m, shorter motions are not swept
constexpr btScalar kRiseTolerance = 1e-3f;   // m, less than this above the start is not a climb
constexpr btScalar kLedgeInset = 0.02f;      // m, how far past a touched edge the ledge probe looks
constexpr btScalar kLedgeProbe = 0.05f;      // m, the probe starts this far above the touched point
constexpr int kMaxPushes = 4;                // rounds of pushing out of overlaps before a move
constexpr btScalar kPenetrationSlop = 1e-3f; // m, overlaps shallower than this are left alone

// The deepest overlap of the probe capsule with anything solid that is not the character itself.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    DeepestContact(const btCollisionObject& probeObject, const void* probeOwner)
        : probe(probeObject), owner(probeOwner) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag& tag = tagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return tag.owner != owner && !tag.trigger;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < depth) {
            depth = point.getDistance();
            // Bullet's normal points from object 1 towards object 0.
            push = wrap0->getCollisionObject() == &probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    const btCollisionObject& probe;
    const void* owner;
    btScalar depth = 0;
    btVector3 push{0, 0, 0};
};

} // namespace

btScalar CharacterMover::travelTo(const QueryHit& hit, const btVector3& direction) const {
    // Stop a skin short of the surface measured along its normal, not along the motion, so that a
    // slanted approach ends as far from a wall as a straight one.
    const btScalar facing = std::max<btScalar>(-direction.dot(hit.normal), btScalar(1e-3));
    return std::max<btScalar>(0, hit.distance - character_.desc.skinWidth / facing);
}

CharacterMover::CharacterMover(btCollisionWorld& world, const CharacterRec& character)
    : world_(world), character_(character),
      shape_(*static_cast<const btConvexShape*>(character.capsule->built.shape.get())),
      filter_{.layerMask = kAllLayers, .skipOwner = &character},
      cosSlope_(std::cos(character.desc.slopeLimit * SIMD_PI / 180.0f)) {}

CharacterMover::Outcome CharacterMover::move(const btVector3& from, const btVector3& displacement) {
    const btVector3 start = depenetrate(from);
    const btScalar vertical = displacement.dot(kUp);
    const btVector3 horizontal = displacement - kUp * vertical;
    // Standing a skin above the ground, the capsule's bottom clears a ledge of the step offset when
    // raised by the step offset less the skin.
    const btScalar stepUp = std::max<btScalar>(0, character_.desc.stepOffset - character_.desc.skinWidth);
    const bool canStep = character_.grounded && horizontal.length() > kMinMove && stepUp > 0;

    Attempt plain = attempt(start, horizontal, vertical, 0);
    if (!canStep || !plain.result.sides) return {plain.position, std::move(plain.result)};

    // Blocked sideways: try again raised by a step. That counts when it climbs onto something walkable
    // within the step offset, or when it meets nothing raised: the round bottom then works its way
    // closer to a stair's edge than the plain pass's skin allows, until it can come down on it.
    Attempt stepped = attempt(start, horizontal, vertical, stepUp);
    const bool climbed =
        (stepped.position - start).dot(kUp) > std::max<btScalar>(vertical, 0) + kRiseTolerance;
    const bool counts =
        climbed ? stepped.ground && steppedOnto(*stepped.ground, start) : !stepped.result.sides;
    Attempt& result = counts ? stepped : plain;
    return {result.position, std::move(result.result)};
}

CharacterMover::Attempt CharacterMover::attempt(const btVector3& start, const btVector3& horizontal,
                                                btScalar vertical, btScalar stepUp) const {
    Attempt attempt{start, {}, std::nullopt};
    btScalar raised = 0;
    const btScalar rise = stepUp + std::max<btScalar>(vertical, 0);
    if (rise > kMinMove) raised = std::min(stepUp, moveAlong(attempt, kUp, rise));
    slide(attempt, horizontal);
    // A grounded character follows the ground down by up to a step, so walking down stairs or a gentle
    // slope does not leave it in the air.
    const btScalar snap = character_.grounded && vertical <= 0 ? character_.desc.stepOffset : 0;
    lower(attempt, raised + std::max<btScalar>(-vertical, 0), snap);
    return attempt;
}

btScalar CharacterMover::moveAlong(Attempt& attempt, const btVector3& direction, btScalar length) const {
    const std::optional<QueryHit> hit = sweepFrom(attempt.position, direction, length);
    if (!hit) {
        attempt.position += direction * length;
        return length;
    }
    const btScalar travel = travelTo(*hit, direction);
    attempt.position += direction * travel;
    record(attempt, *hit, direction, travel);
    attempt.result.above = true;
    return travel;
}

void CharacterMover::slide(Attempt& attempt, const btVector3& motion) const {
    btVector3 remaining = motion;
    btVector3 lastPlane(0, 0, 0);
    for (int i = 0; i < kMaxSlides; ++i) {
        const btScalar length = remaining.length();
        if (length < kMinMove) return;
        const btVector3 direction = remaining / length;
        const std::optional<QueryHit> hit = sweepFrom(attempt.position, direction, length);
        if (!hit) {
            attempt.position += remaining;
            return;
        }
        const btScalar travel = travelTo(*hit, direction);
        attempt.position += direction * travel;
        record(attempt, *hit, direction, travel);
        attempt.result.sides = true;

        // Everything met sideways is a wall to slide along level. Slopes and steps are climbed by the
        // up and down passes instead: a contact normal cannot tell the edge of a ledge from a slope.
        btVector3 plane(hit->normal.x(), 0, hit->normal.z());
        if (plane.length2() < btScalar(1e-8)) return;
        plane.normalize();
        btVector3 rest = remaining - direction * travel;
        rest -= plane * rest.dot(plane);
        // Between two walls, follow the crease instead of bouncing from one into the other.
        if (rest.dot(lastPlane) < 0) {
            btVector3 crease = lastPlane.cross(plane);
            if (crease.length2() < btScalar(1e-8)) return;
            crease.normalize();
            rest = crease * rest.dot(crease);
        }
        if (rest.dot(motion) <= 0) return;
        lastPlane = plane;
        remaining = rest;
    }
}

void CharacterMover::lower(Attempt& attempt, btScalar drop, btScalar snap) const {
    if (drop + snap <= kMinMove) return;
    const std::optional<QueryHit> hit = sweepFrom(attempt.position, -kUp, drop + snap);
    if (!hit) {
        attempt.position -= kUp * drop;
        return;
    }
    // Settle a skin above the ground, rising a little if a climb left it closer.
    const btScalar travel = hit->distance - character_.desc.skinWidth;
    attempt.position -= kUp * travel;
    record(attempt, *hit, -kUp, travel);
    attempt.result.grounded = true;
    attempt.ground = hit;
}

std::optional<QueryHit> CharacterMover::sweepFrom(const btVector3& from, const btVector3& direction,
                                                  btScalar length) const {
    // Sweeping a skin further finds what is within the skin at the end of the motion as well.
    return sweep(world_, shape_, btTransform(btQuaternion::getIdentity(), from), direction,
                 length + character_.desc.skinWidth, filter_);
}

void CharacterMover::record(Attempt& attempt, const QueryHit& hit, const btVector3& direction,
                            btScalar travel) const {
    std::vector<ControllerHit>& hits = attempt.result.hits;
    const ColliderRec& collider = *hit.collider;
    if (std::any_of(hits.begin(), hits.end(),
                    [&](const ControllerHit& h) { return h.collider == collider.id; }))
        return;
    hits.push_back({collider.id, collider.user, collider.body ? collider.body->id : BodyId{},
                    collider.body ? collider.body->user : nullptr, toGlm(hit.point), toGlm(hit.normal),
                    toGlm(direction), travel});
}

// A raised capsule can come down on the edge of a ledge higher than the step offset, or on a slope too
// steep to walk; neither is a step.
bool CharacterMover::steppedOnto(const QueryHit& ground, const btVector3& start) const {
    const btScalar feet = start.dot(kUp) - character_.desc.height / 2 - character_.desc.skinWidth;
    if (ground.point.dot(kUp) - feet > character_.desc.stepOffset + kRiseTolerance) return false;
    return walkable(ground.normal) || isLedge(ground);
}

bool CharacterMover::walkable(const btVector3& normal) const {
    return normal.dot(kUp) >= cosSlope_ - 1e-4f;
}

// A capsule landing on the edge of a step touches it with a tilted normal although the step's top is
// level; a probe just past the edge tells such a ledge from a steep slope.
bool CharacterMover::isLedge(const QueryHit& hit) const {
    btVector3 outward(hit.normal.x(), 0, hit.normal.z());
    if (outward.length2() < btScalar(1e-8)) return true;
    outward.normalize();
    const btVector3 origin = hit.point - outward * kLedgeInset + kUp * kLedgeProbe;
    const std::optional<QueryHit> probe = castRay(world_, origin, -kUp, 2 * kLedgeProbe, filter_);
    return probe && walkable(probe->normal);
}

// Something may have been moved into the character since its last move; step out of it first so
// that the sweeps start clear.
btVector3 CharacterMover::depenetrate(btVector3 position) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape_));
    for (int i = 0; i < kMaxPushes; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        DeepestContact contact(probe, &character_);
        world_.contactTest(&probe, contact);
        if (contact.depth > -kPenetrationSlop) break;
        position += contact.push * (-contact.depth);
    }
    return position;
}

} // namespace engine::physics::bullet
