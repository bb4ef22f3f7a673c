#include "engine/core/DrawnPoses.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>

namespace engine {

void DrawnPoses::set(const Transform& transform, const Mat4& world) {
    entries_.push_back({&transform, transform.changeStamp(), world});
}

const Mat4* DrawnPoses::find(const Transform& transform) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.transform == &transform; });
    return it != entries_.end() && it->stamp == transform.changeStamp() ? &it->world : nullptr;
}

Mat4 drawnWorldMatrix(const DrawnPoses& poses, const Transform& transform) {
    Mat4 below(1.0f); // from the object up to the ancestor being looked at
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (const Mat4* drawn = poses.find(*t)) return *drawn * below;
        below = t->localMatrix() * below;
    }
    return below;
}

} // namespace engine
