/*
 * Copies vectors, quaternions and poses between glm and Bullet component by component, changing
 * neither units nor axes.
 */
#pragma once

#include "engine/physics/Types.hpp"

#include <LinearMath/btTransform.h>

// glm <-> Bullet conversions; Bullet types stay inside this folder.
namespace engine::physics::bullet {

inline btVector3 toBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    // glm's quaternion constructor takes w first and Bullet's takes it last, so the order must
    // differ between the two directions.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}
inline Pose toPose(const btTransform& t) {
    return {toGlm(t.getOrigin()), toGlm(t.getRotation())};
}

} // namespace engine::physics::bullet
