#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// Where objects that physics moves are drawn in this frame: between their last two step poses, so
// their motion looks smooth at any frame rate, while the rules go on reading the last step's pose
// from the transform. An entry holds only while its transform stays as physics left it: game code
// that moves the object this frame is drawn where it put it.
class DrawnPoses {
public:
    void clear() {
        entries_.clear();
        sorted_ = true;
    }
    // `world` is the object's drawn world matrix, scale included.
    void set(const Transform& transform, const Mat4& world);
    // The object's own entry, or null when it is drawn where its transform stands.
    const Mat4* find(const Transform& transform) const;
    bool empty() const { return entries_.empty(); }
    // Every transform whose entry holds, as find() would find it.
    template <class F> void forEachHeld(F&& visit) const {
        for (const Entry& e : entries_)
            if (e.stamp == e.transform->changeStamp()) visit(*e.transform);
    }

private:
    struct Entry {
        const Transform* transform;
        std::uint64_t stamp; // the transform's change stamp when the entry was made
        Mat4 world;
    };
    mutable std::vector<Entry> entries_; // the moving bodies that are drawn between steps, sorted on demand
    mutable bool sorted_ = true;
};

// Where the object is drawn: its own entry, or its nearest entered ancestor's carrying it along.
Mat4 drawnWorldMatrix(const DrawnPoses& poses, const Transform& transform);

} // namespace engine
