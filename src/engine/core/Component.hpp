#pragma once

#include "engine/core/ComponentType.hpp"
#include "engine/core/Contacts.hpp"
#include "engine/core/Sequence.hpp"
#include "engine/core/Status.hpp"
#include "engine/core/Value.hpp"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ComponentType;
class Engine;
class GameObject;
class Scene;
class Transform;
class Collider;

// Base of every component. Override only the hooks the component needs.
class Component {
  public:
    virtual ~Component();

    virtual const ComponentType& type() const = 0;
    std::string_view typeName() const;
    // Whether this component is of the class `id` or derives from it (once on an object).
    bool is(ClassId id) const { return classType_->is(id); }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Created and enabled on an active object: listed among its class's live components.
    bool isLive() const { return live_; }
    // Its place among the scene's components, as of the per-class lists the scene last handed out.
    std::uint32_t sceneOrder() const { return order_; }
    // Grows each time one of its scene fields is written through the binding (scene files, scenarios,
    // messages): what keeps a copy of a field can tell it is stale. Code that writes a field of a
    // drawing component directly calls edited() after it.
    std::uint64_t edits() const { return edits_; }
    void edited() { ++edits_; }

    // Starts a delayed sequence of this component; it runs at once up to its first wait.
    template <class C, class... P, class... A> void startSequence(Sequence (C::*fn)(P...), A&&... args) {
        beginSequence((static_cast<C*>(this)->*fn)(std::forward<A>(args)...));
    }
    // By name, as scenes and messages start them; fails when there is no such sequence.
    Status startSequence(std::string_view name, const std::vector<Value>& args = {});
    // Ends every running sequence of this component (delayed calls go on).
    void stopAllSequences();
    // Calls the named operation of this component after a delay in game time.
    void invoke(std::string_view operation, float delaySeconds);
    Status callOperation(std::string_view name, const std::vector<Value>& args = {});

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onControllerColliderHit(const ControllerColliderHit&) {}

  private:
    friend class ClassIndex;
    friend class GameObject;
    friend class Scene;
    void beginSequence(Sequence sequence);
    void runAwake();
    void runEnable();
    void runDisable();
    void runStart();

    GameObject* owner_ = nullptr;
    const ComponentType* classType_ = nullptr; // type(), kept when attached: look-ups skip the virtual call
    std::uint32_t order_ = 0;                  // position in scene order while the scene's order is current
    std::uint64_t edits_ = 0;                  // field writes through the binding
    bool live_ = false;                        // enabled on an active object: in its classes' live lists
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

} // namespace engine
