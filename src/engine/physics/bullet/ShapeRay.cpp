/*
 * Finds where a ray first meets a single shape. rayShape moves the ray into the shape's own frame,
 * where boxes, spheres and capsules are solved by formula, and turns the resulting normal back
 * into world space; other shapes go through Bullet's ray test in world coordinates. The transform
 * only turns and shifts, so a distance is the same in both frames. The direction must be unit,
 * because the formulas return their parameter as a distance. A ray that starts inside one of the
 * formula shapes does not hit it.
 */
#include "engine/physics/bullet/ShapeRay.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

namespace engine::physics::bullet {
namespace {

// Rays in the shape's own frame.
struct LocalRay {
    btVector3 origin;
    btVector3 direction;
    btScalar length;
};

struct LocalHit {
    btScalar distance;
    btVector3 normal;
};

std::optional<LocalHit> rayBox(const btVector3& half, const LocalRay& ray) {
    // The ray is cut against the three pairs of faces: it is inside the box from the latest entry
    // to the earliest exit. With half extents 1, a ray from (-3, 0, 0) along +X enters at 2 and
    // would leave at 4, so the hit is at 2 with normal (-1, 0, 0).
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar exit = BT_LARGE_FLOAT;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar o = ray.origin[axis];
        const btScalar d = ray.direction[axis];
        // A ray parallel to this pair of faces has no usable quotient. It either lies outside them
        // for its whole length, a miss, or inside them, where they set no limit.
        if (std::abs(d) < btScalar(1e-12)) {
            if (o < -half[axis] || o > half[axis]) return std::nullopt;
            continue;
        }
        btScalar near = (-half[axis] - o) / d;
        btScalar far = (half[axis] - o) / d;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            normal = btVector3(0, 0, 0);
            normal[axis] = d > 0 ? -1 : 1;
        }
        exit = std::min(exit, far);
    }
    // An entry after the exit means the ray left one pair of faces before reaching another. A
    // negative entry means the ray starts inside the box or the box lies behind it.
    if (enter > exit || enter < 0 || enter > ray.length) return std::nullopt;
    return LocalHit{enter, normal};
}

std::optional<btScalar> raySphere(const btVector3& centre, btScalar radius, const LocalRay& ray) {
    const btVector3 offset = ray.origin - centre;
    const btScalar b = offset.dot(ray.direction);
    const btScalar c = offset.length2() - radius * radius;
    // The quadratic's leading factor is 1 for a unit direction and drops out. From 5 away,
    // straight at a sphere of radius 2: b is -5, c is 21, the discriminant is 4 and t is 5 - 2 =
    // 3.
    const btScalar discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    // Only the nearer root is taken. From inside the sphere it is negative, so the far wall is not
    // reported.
    const btScalar t = -b - std::sqrt(discriminant);
    if (t < 0 || t > ray.length) return std::nullopt;
    return t;
}

bool insideCapsule(const btVector3& point, int axis, btScalar halfHeight, btScalar radius) {
    btVector3 nearest(0, 0, 0);
    // The nearest point on the segment between the cap centres; a capsule is everything within the
    // radius of that segment.
    nearest[axis] = btClamped(point[axis], -halfHeight, halfHeight);
    return (point - nearest).length2() < radius * radius;
}

std::optional<LocalHit> rayCapsule(int axis, btScalar halfHeight, btScalar radius, const LocalRay& ray) {
    // Without this a ray from inside could hit a cap's sphere where it bulges into the body: with
    // half height 2 and radius 0.5, a ray from the centre along the axis would report 1.5, still
    // within the capsule.
    if (insideCapsule(ray.origin, axis, halfHeight, radius)) return std::nullopt;
    std::optional<LocalHit> best;
    auto keep = [&](btScalar t, const btVector3& normal) {
        if (!best || t < best->distance) best = LocalHit{t, normal};
    };
    // The side: a cylinder about the axis, between the cap centres.
    btVector3 o = ray.origin;
    btVector3 d = ray.direction;
    // Dropping the axis component leaves a circle problem in the plane across the axis. The
    // shortened direction is no longer unit, so its squared length stays in the quadratic, and t
    // still measures distance along the full ray.
    o[axis] = 0;
    d[axis] = 0;
    const btScalar a = d.length2();
    // A ray running along the axis never crosses the side, so only the caps can be hit.
    if (a > btScalar(1e-12)) {
        const btScalar b = o.dot(d);
        const btScalar discriminant = b * b - a * (o.length2() - radius * radius);
        if (discriminant >= 0) {
            const btScalar t = (-b - std::sqrt(discriminant)) / a;
            const btScalar along = ray.origin[axis] + t * ray.direction[axis];
            if (t >= 0 && t <= ray.length && std::abs(along) <= halfHeight) keep(t, (o + d * t) / radius);
        }
    }
    // Whole spheres are tested although half of each lies within the body. For a ray from outside
    // that does no harm: it crosses the capsule's surface before it can reach an inner half, and
    // keep retains the nearest.
    for (const btScalar end : {-halfHeight, halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = end;
        if (const std::optional<btScalar> t = raySphere(centre, radius, ray))
            keep(*t, (ray.origin + ray.direction * *t - centre) / radius);
    }
    return best;
}

std::optional<ShapeHit> rayMesh(const btCollisionShape& shape, const btTransform& transform,
                                const btCollisionObject& object, const btVector3& from,
                                const btVector3& direction, btScalar length) {
    const btVector3 to = from + direction * length;
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // Shape and transform are passed separately from the object, so a compound's child is tested
    // alone and at its own place.
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, transform, callback);
    if (!callback.hasHit()) return std::nullopt;
    return ShapeHit{callback.m_closestHitFraction * length, callback.m_hitNormalWorld.normalized()};
}

} // namespace

std::optional<ShapeHit> rayShape(const btCollisionShape& shape, const btTransform& transform,
                                 const btCollisionObject& object, const btVector3& from,
                                 const btVector3& direction, btScalar length) {
    const btMatrix3x3& basis = transform.getBasis();
    // The origin is shifted and turned, the direction only turned. The transpose serves as the
    // inverse because the basis is a pure rotation.
    const LocalRay ray{transform.invXform(from), basis.transpose() * direction, length};
    std::optional<LocalHit> hit;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet keeps a box's extents reduced by the collision margin; adding it back gives the
        // outer faces.
        hit = rayBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), ray);
        break;
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
        if (ray.origin.length2() < radius * radius) return std::nullopt;
        if (const std::optional<btScalar> t = raySphere(btVector3(0, 0, 0), radius, ray))
            hit = LocalHit{*t, (ray.origin + ray.direction * *t) / radius};
        break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // getHalfHeight measures from the middle to a cap centre, without the radius, which is
        // what rayCapsule expects.
        hit = rayCapsule(capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), ray);
        break;
    }
    default:
        return rayMesh(shape, transform, object, from, direction, length);
    }
    if (!hit) return std::nullopt;
    return ShapeHit{hit->distance, (basis * hit->normal).normalized()};
}

} // namespace engine::physics::bullet
