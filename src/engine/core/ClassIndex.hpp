#pragma once

#include "engine/core/ClassId.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class ComponentType;

// The components of a class seen as that class: a view over one of the scene's per-class lists.
// It is the list itself, so hooks run while walking it may change it; copy it first then.
template <class T> class ComponentList {
  public:
    explicit ComponentList(const std::vector<Component*>& list) : list_(&list) {}

    class Iterator {
      public:
        explicit Iterator(std::vector<Component*>::const_iterator at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(*at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

      private:
        std::vector<Component*>::const_iterator at_;
    };

    Iterator begin() const { return Iterator(list_->begin()); }
    Iterator end() const { return Iterator(list_->end()); }
    bool empty() const { return list_->empty(); }
    std::size_t size() const { return list_->size(); }
    T* operator[](std::size_t i) const { return static_cast<T*>((*list_)[i]); }
    T* first() const { return list_->empty() ? nullptr : static_cast<T*>(list_->front()); }

  private:
    const std::vector<Component*>* list_;
};

// Per component class (and per identified base class), the scene's components in scene order:
// every one of them, and the live ones (enabled, on an active object, created). Answers "the
// first X" without walking the scene.
class ClassIndex {
  public:
    // Files every component afresh; `inOrder` is the scene's components in scene order.
    void rebuild(const std::vector<Component*>& inOrder);
    // Files a component that became live, or takes out one that stopped being live; the
    // component's order must be current.
    void liveChanged(Component& component);

    const std::vector<Component*>& all(ClassId id) const { return lists(id).all; }
    const std::vector<Component*>& live(ClassId id) const { return lists(id).live; }
    // The components the frame phases look at, in scene order: those of classes that override update or
    // onGUI, and those not started yet (started ones are dropped as the start phase finds them).
    const std::vector<Component*>& updating() const { return updating_; }
    const std::vector<Component*>& drawing() const { return drawing_; }
    std::vector<Component*>& unstarted() { return unstarted_; }
    // The classes the scene has components of, in the order their first component comes.
    const std::vector<const ComponentType*>& types() const { return types_; }
    // Changes whenever a component joins or leaves a live list: what was found among them may be stale.
    std::uint64_t liveVersion() const { return liveVersion_; }

  private:
    struct Lists {
        std::vector<Component*> all;
        std::vector<Component*> live;
        std::uint64_t listedAt = 0; // the rebuild that listed the class among the scene's types
    };
    static bool earlier(const Component* a, const Component* b);
    const Lists& lists(ClassId id) const;
    Lists& listsFor(ClassId id);

    std::vector<Lists> lists_; // by ClassId::index
    std::vector<const ComponentType*> types_;
    std::vector<Component*> updating_;
    std::vector<Component*> drawing_;
    std::vector<Component*> unstarted_;
    std::uint64_t liveVersion_ = 0;
};

} // namespace engine
