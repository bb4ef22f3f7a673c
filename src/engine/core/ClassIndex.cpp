/*
 * Files each component under its class and the identified bases in its lineage. rebuild numbers
 * the components in scene order and fills the lists in that order; liveChanged relies on those
 * numbers to place one component by binary search.
 */
#include "engine/core/ClassIndex.hpp"

#include "engine/core/Component.hpp"

#include <algorithm>

namespace engine {

namespace {} // namespace

bool ClassIndex::earlier(const Component* a, const Component* b) {
    return a->order_ < b->order_;
}

const ClassIndex::Lists& ClassIndex::lists(ClassId id) const {
    static const Lists none;
    return id.index < lists_.size() ? lists_[id.index] : none;
}

ClassIndex::Lists& ClassIndex::listsFor(ClassId id) {
    // Growing may move the lists, so a reference from an earlier call must not be used after this
    // one.
    if (id.index >= lists_.size()) lists_.resize(id.index + 1);
    return lists_[id.index];
}

void ClassIndex::rebuild(const std::vector<Component*>& inOrder) {
    // Raised first: a new Lists has listedAt 0, so the first rebuild must compare with 1 for its
    // classes to enter types_.
    ++liveVersion_;
    for (Lists& l : lists_) {
        l.all.clear();
        l.live.clear();
    }
    types_.clear();
    updating_.clear();
    drawing_.clear();
    unstarted_.clear();
    std::uint32_t order = 0;
    for (Component* c : inOrder) {
        c->order_ = order++;
        if (c->classType_->hasUpdate) updating_.push_back(c);
        if (c->classType_->hasGUI) drawing_.push_back(c);
        if (!c->started_) unstarted_.push_back(c);
        Lists& own = listsFor(c->classType_->lineage.front());
        if (own.listedAt != liveVersion_) {
            own.listedAt = liveVersion_;
            types_.push_back(c->classType_);
        }
        for (const ClassId id : c->classType_->lineage) {
            Lists& l = listsFor(id);
            l.all.push_back(c);
            if (c->live_) l.live.push_back(c);
        }
    }
}

void ClassIndex::liveChanged(Component& component) {
    ++liveVersion_;
    for (const ClassId id : component.classType_->lineage) {
        std::vector<Component*>& live = listsFor(id).live;
        const auto at = std::lower_bound(live.begin(), live.end(), &component, earlier);
        // A repeated call must neither insert a component twice nor erase its neighbour.
        const bool listed = at != live.end() && *at == &component;
        if (component.live_ && !listed)
            live.insert(at, &component);
        else if (!component.live_ && listed)
            live.erase(at);
    }
}

} // namespace engine
