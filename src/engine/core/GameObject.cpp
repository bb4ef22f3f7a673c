/*
 * Switches scene objects on and off and decides when their components hear the awake, enable and
 * disable hooks. A change of the active flag and a component added at run time both lead to those
 * hooks, but only once the scene has been activated. An object is effectively active when its own
 * flag and those of its ancestors are all set, so a change travels down the subtree from the
 * object that was switched.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_.engine(); }

std::string GameObject::path() const {
    // Recurses up to the root: a hand under arm under body gives "body/arm/hand".
    const GameObject* p = parentObject();
    return p ? p->path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (!o->activeSelf_) return false;
    return true;
}

GameObject* GameObject::parentObject() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

GameObject* GameObject::child(std::size_t index) const {
    Transform* t = transform_.child(index);
    return t ? &t->gameObject() : nullptr;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Hooks follow the effective state, not the flag: under an inactive parent, before and after
    // are both false, so the flag changes and no hook runs.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (before != after && scene_.isActivated()) propagateActivation(after);
}

void GameObject::propagateActivation(bool nowActive) {
    if (nowActive) {
        const bool first = !activated_;
        activated_ = true;
        // Index loop: a hook may add components to this object. Those are created and
        // enabled as they are added, so the loop stops at the ones that were here before.
        const std::size_t count = components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& c = *components_[i];
            // An object made during play is marked activated before attachUnstarted gives it
            // components, so first alone would miss them.
            if (first || !c.awoken_) c.runAwake();
            // Asked again for each component, because an earlier hook may have switched the object
            // off.
            if (c.enabled() && activeInHierarchy()) c.runEnable();
        }
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.enabled() && c.awoken_) c.runDisable();
        }
    }
    for (std::size_t i = 0; i < transform_.childCount(); ++i) {
        GameObject& child = transform_.child(i)->gameObject();
        // A child whose own flag is off was inactive before and stays so; its subtree hears
        // nothing.
        if (child.activeSelf_) child.propagateActivation(nowActive && activeInHierarchy());
    }
}

Component& GameObject::attachUnstarted(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->classType_ = &component->type();
    components_.push_back(std::move(component));
    scene_.orderChanged();
    return *components_.back();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = attachUnstarted(std::move(component));
    // An object not yet activated creates its components when it is.
    if (scene_.isActivated() && activated_ && activeInHierarchy()) {
        c.runAwake();
        if (c.enabled()) c.runEnable();
    }
}

void GameObject::hierarchyChanged() { scene_.orderChanged(); }

} // namespace engine
