#pragma once

#include "engine/core/ClassIndex.hpp"
#include "engine/core/DrawnPoses.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/core/SequenceScheduler.hpp"
#include "engine/core/SightLines.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;
class Engine;

// One loaded scene: its objects in order, its running sequences and its systems.
class Scene {
  public:
    Scene(Engine& engine, int index, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    int index() const { return index_; }
    // Unique to this scene among every scene the process makes: what keeps work from one frame to
    // the next can tell a new scene from an old one at the same address.
    std::uint64_t serial() const { return serial_; }
    const std::string& name() const { return name_; }

    // Building: objects and components are created without hooks, then activate()
    // runs created and enabled for everything active, in scene order.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void activate();
    bool isActivated() const { return activated_; }

    const std::vector<GameObject*>& roots() const { return roots_; }
    // Depth-first pre-order over every object, inactive ones included.
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    // A path of names from the scene root; the first match in scene order.
    GameObject* findPath(std::string_view path, bool includeInactive) const;
    // Game-side look-ups see active objects only, as players' engines do.
    GameObject* find(std::string_view path) const { return findPath(path, false); }
    GameObject* findWithTag(std::string_view tag) const;
    GameObject* findByName(std::string_view name, bool includeInactive) const;

    // A copy of `original` and its subtree at a world pose; references inside the
    // copied subtree point at the copies.
    GameObject& instantiate(GameObject& original, const Vec3& position, const Quat& rotation);
    // Destroyed at the end of the frame, with its subtree.
    void destroy(GameObject& object);

    SequenceScheduler& sequences() { return sequences_; }
    // Where physics-moved objects are drawn this frame, refreshed after the fixed steps.
    DrawnPoses& drawnPoses() { return drawnPoses_; }
    const DrawnPoses& drawnPoses() const { return drawnPoses_; }
    SightLines& sightLines() { return sightLines_; }
    const SightLines& sightLines() const { return sightLines_; }
    void addSystem(std::unique_ptr<SceneSystem> system) { systems_.push_back(std::move(system)); }
    template <class S> S* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    // Frame phases, run by the engine in this order.
    void runStarts();
    void runFrameStart();
    void runFixedStep(float dt);
    void runAfterFixedSteps();
    void runUpdates();
    void runSequences() { sequences_.resumeDue(); }
    void runGUI();
    void flushDestroyed();

    void orderChanged() { orderDirty_ = true; }
    // Every component in scene order (inactive objects and disabled components included).
    const std::vector<Component*>& componentsInOrder();
    // Every component of class T (or derived from it) in scene order, inactive and disabled ones included.
    template <IdentifiedClass T> ComponentList<T> components() {
        componentsInOrder();
        return ComponentList<T>(classes_.all(classId<T>()));
    }
    // The live components of class T (or derived from it): created and enabled on an active object,
    // in scene order. Hooks add them as they are enabled and take them out as they are disabled.
    template <IdentifiedClass T> ComponentList<T> liveComponents() {
        componentsInOrder();
        return ComponentList<T>(classes_.live(classId<T>()));
    }
    // The classes of the scene's components, in the order their first component comes.
    const std::vector<const ComponentType*>& componentTypes() {
        componentsInOrder();
        return classes_.types();
    }
    // Every component of the class `type` describes (or derived from it), in scene order.
    const std::vector<Component*>& componentsOfType(const ComponentType& type) {
        componentsInOrder();
        return classes_.all(type.lineage.front());
    }
    // Changes whenever a component of the scene becomes live or stops being live.
    std::uint64_t liveVersion() {
        componentsInOrder();
        return classes_.liveVersion();
    }
    void setLive(Component& component, bool live);

  private:
    // Fields of the other components that name these objects, their subtrees or their
    // components read as empty from now on, instead of dangling.
    void forgetReferencesTo(const std::vector<GameObject*>& doomed);
    // Runs the disabled and destroyed hooks of the object's subtree.
    void tearDown(GameObject& object);
    // Unlinks and frees the subtrees of `tops`, whose hooks have run.
    void release(const std::vector<GameObject*>& tops);
    using Owned = std::unordered_map<const GameObject*, std::unique_ptr<GameObject>>;
    void collectSubtree(GameObject& object, std::unordered_set<const GameObject*>& into) const;
    void freeSubtree(GameObject& object, Owned& owned);

    Engine& engine_;
    int index_;
    std::uint64_t serial_;
    std::string name_;
    bool activated_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> ordered_;
    ClassIndex classes_;
    bool orderDirty_ = true;
    SequenceScheduler sequences_;
    DrawnPoses drawnPoses_;
    SightLines sightLines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
};

} // namespace engine
