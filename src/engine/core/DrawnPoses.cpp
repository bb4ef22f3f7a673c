#include "engine/core/DrawnPoses.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>
#include <functional>

namespace engine {

void DrawnPoses::set(const Transform& transform, const Mat4& world) {
    entries_.push_back({&transform, transform.changeStamp(), world});
    sorted_ = false;
}

const Mat4* DrawnPoses::find(const Transform& transform) const {
    // The frame build asks for every object of the scene: sorted once, each question is a search.
    if (!sorted_) {
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return std::less<const Transform*>()(a.transform, b.transform);
        });
        sorted_ = true;
    }
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), &transform,
                                     [](const Entry& e, const Transform* t) { return std::less<const Transform*>()(e.transform, t); });
    return it != entries_.end() && it->transform == &transform && it->stamp == transform.changeStamp() ? &it->world
                                                                                                       : nullptr;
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
