#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
class Engine;

// A scene object: name, tag, layer, its own active flag, a transform and components.
// Objects are owned by their scene; create them through Scene.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Path of names from the scene root, for messages.
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object; components hear enabled/disabled as their
    // effective state changes, and are created on their object's first activation.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    Engine& engine() const;
    GameObject* parentObject() const;
    GameObject* child(std::size_t index) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // By class identity: a base declared with HC_COMPONENT_BASE finds the classes derived from it.
    template <IdentifiedClass T> T* getComponent() const {
        const ClassId id = classId<T>();
        for (const auto& c : components_)
            if (c->is(id)) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <IdentifiedClass T> std::vector<T*> getComponents() const {
        const ClassId id = classId<T>();
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->is(id)) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // The first component of the type on this object or the nearest ancestor that has one.
    template <IdentifiedClass T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // By the class name the game uses, as scene files and scenarios name it.
    Component* getComponent(std::string_view typeName) const;
    // Adds a component at run time; it is created (and enabled) at once when the object is active.
    template <class T> T& addComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    // Adds a component before the scene is activated (loaders, spawning); no hooks run.
    Component& attachUnstarted(std::unique_ptr<Component> component);

    bool isDestroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    void hierarchyChanged();
    // Runs the hooks of this object and its subtree after its effective active state changed.
    void propagateActivation(bool nowActive);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activated_ = false;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
