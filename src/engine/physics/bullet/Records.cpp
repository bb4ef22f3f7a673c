/*
 * Finds the collider record behind a Bullet object, using its tag and, for compounds, the child
 * shape's user pointer.
 */
#include "engine/physics/bullet/Records.hpp"

namespace engine::physics::bullet {

ColliderRec* colliderAt(const btCollisionObject& object, int childIndex) {
    const ObjectTag& tag = tagOf(object);
    // This must come before the range check: for a lone mesh the index may be a triangle's number,
    // not a child's.
    if (tag.collider) return tag.collider;
    if (!tag.body) return nullptr;
    const btCompoundShape& compound = *tag.body->compound;
    if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) return nullptr;
    return static_cast<ColliderRec*>(compound.getChildShape(childIndex)->getUserPointer());
}

} // namespace engine::physics::bullet
