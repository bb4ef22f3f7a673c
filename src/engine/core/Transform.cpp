/*
 * Places objects in a parent-child tree. Only local position, rotation and scale are stored; world
 * values are worked out through the chain of parents. The world setters convert into the parent's
 * space and then call touch(), which drops the cached matrices that localToWorldMatrix() composes
 * again on demand.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Read while the old parent is still linked. Scale is not converted, so world size can change
    // under a scaled parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    // Forgotten before joining the new parent: a known matrix below a forgotten one would break
    // the rule that lets forgetWorld() stop early.
    forgetWorld();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) setPositionAndRotation(worldPos, worldRot);
    owner_.hierarchyChanged();
    touch();
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        // "A/B" takes child A, then searches it for B. An empty path returns the starting
        // transform.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<std::size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

const Mat4& Transform::localToWorldMatrix() const {
    if (!worldKnown_) {
        world_ = parent_ ? multiply(parent_->localToWorldMatrix(), localMatrix()) : localMatrix();
        worldKnown_ = true;
        ++worldVersion_;
    }
    return world_;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(position_) : position_;
}

void Transform::setPosition(const Vec3& p) {
    position_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touch();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

void Transform::setRotation(const Quat& q) {
    // With the parent turned 90 degrees about an axis and q 120 about the same one, the local turn
    // is 30.
    rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    touch();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * scale_ : scale_; }

Vec3 Transform::transformPoint(const Vec3& p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1.0f));
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // A target this close gives no usable direction, so the rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(lookRotation(dir, worldUp));
}

} // namespace engine
