#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/MatrixProduct.hpp"

#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the
// ordered list of its children.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `keepWorldPose` is set, as re-parenting in an editor does.
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    std::size_t siblingIndex() const;

    Vec3 localPosition() const { return position_; }
    void setLocalPosition(const Vec3& p) { position_ = p; touch(); }
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(const Quat& q) { rotation_ = glm::normalize(q); touch(); }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(const Vec3& s) { scale_ = s; touch(); }
    Vec3 localEulerAngles() const { return eulerFromQuat(rotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 lossyScale() const;

    // Defined here so the frame build, which composes it for every object of every frame and is
    // compiled optimised in every build, makes it in place.
    Mat4 localMatrix() const {
        const Mat4 m = multiply(glm::translate(Mat4(1.0f), position_), glm::mat4_cast(rotation_));
        return glm::scale(m, scale_);
    }
    // Kept from the last call until this transform or an ancestor is written, so each frame composes
    // a matrix only for what moved.
    const Mat4& localToWorldMatrix() const;
    // Grows each time the world matrix is composed anew (composing it now if it is stale): a copy
    // taken at one count holds until the count changes.
    std::uint64_t worldVersion() const {
        if (!worldKnown_) localToWorldMatrix();
        return worldVersion_;
    }
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformPoint(const Vec3& p) const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }

    // Turns about the object's own axis.
    void rotate(const Vec3& axis, float degrees) { setLocalRotation(rotation_ * angleAxis(degrees, axis)); }
    // Turns by Euler angles about the object's own axes.
    void rotate(const Vec3& eulerDegrees) { setLocalRotation(rotation_ * quatFromEuler(eulerDegrees)); }
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void lookAt(const Vec3& target, const Vec3& worldUp = kUp);

    // Grows whenever this transform is written; physics compares it to notice teleports.
    std::uint64_t changeStamp() const { return stamp_; }

private:
    void touch() {
        ++stamp_;
        forgetWorld();
    }
    // A forgotten matrix has every descendant's forgotten too, so the walk stops at the first one.
    void forgetWorld() {
        if (!worldKnown_) return;
        worldKnown_ = false;
        for (Transform* child : children_)
            child->forgetWorld();
    }
    friend class GameObject;
    friend class Scene;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 position_{0.0f};
    Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale_{1.0f};
    std::uint64_t stamp_ = 0;
    mutable Mat4 world_{1.0f};
    mutable std::uint64_t worldVersion_ = 0;
    mutable bool worldKnown_ = false;
};

} // namespace engine
