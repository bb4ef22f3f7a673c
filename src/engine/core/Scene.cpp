/*
 * Owns a scene's objects and runs their components through activation, the phases of a frame, and
 * destruction. Structural changes only mark the component order dirty; the next reader walks the
 * tree once and refiles the per-class lists that the start, update and GUI phases draw from. Those
 * phases work on snapshots, since hooks may change the lists under them. Destruction is deferred:
 * destroy queues an object, and flushDestroyed clears references to it, runs its hooks and only
 * then frees it.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {
// Counts up from 1, so 0 is never handed out; the atomic keeps serials distinct even when scenes
// are made on several threads.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}
} // namespace

Scene::Scene(Engine& engine, int index, std::string name)
    : engine_(engine), index_(index), serial_(nextSerial()), name_(std::move(name)), sequences_(engine.clock()) {}

// Works on a copy of the roots, because hooks may add roots and release erases from roots_. The
// systems go last, after the objects and their components have been freed.
Scene::~Scene() {
    // Unloading: every component hears disabled and destroyed, in scene order.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots)
        tearDown(*root);
    release(roots);
    systems_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().setParent(&parent->transform(), false);
    else roots_.push_back(&o);
    orderDirty_ = true;
    // Made during play: it is live at once, so components added to it are created then.
    if (activated_ && o.activeInHierarchy()) o.activated_ = true;
    return o;
}

void Scene::activate() {
    // Set before any hook runs, so that objects and components made by a hook go live at once.
    // Such new roots are not in the copy below and need no visit from it.
    activated_ = true;
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (root->activeSelf()) root->propagateActivation(true);
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (Transform* c : o.transform().children()) walk(c->gameObject());
    };
    for (GameObject* root : roots_) walk(*root);
}

// For "/A/B/C" the leading slash is dropped, first is "A" and rest is "B/C". Roots may share a
// name: when one lacks the rest of the path, or its match is inactive and not wanted, the next
// root of that name is tried.
GameObject* Scene::findPath(std::string_view path, bool includeInactive) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : roots_) {
        if (root->name() != first) continue;
        Transform* t = rest.empty() ? &root->transform() : root->transform().find(rest);
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        // The walk cannot stop early, so the test on found keeps the first match in scene order.
        if (!found && o.compareTag(tag) && o.activeInHierarchy()) found = &o;
    });
    return found;
}

GameObject* Scene::findByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.name() == name && (includeInactive || o.activeInHierarchy())) found = &o;
    });
    return found;
}

// Copies in passes: the whole subtree is cloned without hooks, then references are redirected, and
// only then is the copy activated, so awake hooks see finished fields. The copy becomes a root of
// the scene, whatever the original's parent.
GameObject& Scene::instantiate(GameObject& original, const Vec3& position, const Quat& rotation) {
    std::unordered_map<GameObject*, GameObject*> copies;
    std::function<GameObject&(GameObject&, GameObject*)> clone = [&](GameObject& from, GameObject* parent) -> GameObject& {
        GameObject& to = createObject(from.name(), parent);
        to.setTag(from.tag());
        to.setLayer(from.layer());
        // Written directly, because setActive could run hooks on a half-built copy.
        to.activeSelf_ = from.activeSelf();
        to.transform().setLocalPosition(from.transform().localPosition());
        to.transform().setLocalRotation(from.transform().localRotation());
        to.transform().setLocalScale(from.transform().localScale());
        // Remembers which copy stands for which original; the redirecting pass below depends on
        // every object of the subtree being here.
        copies[&from] = &to;
        for (const auto& c : from.components()) {
            Component& copy = to.attachUnstarted(c->type().create());
            copy.enabled_ = c->enabled();
            for (const FieldInfo& f : c->type().fields) f.copy(*c, copy);
        }
        for (Transform* child : from.transform().children()) clone(child->gameObject(), &to);
        return to;
    };
    GameObject& root = clone(original, nullptr);
    // Only the top object is renamed: "Crate" becomes "Crate(Clone)", while its children keep
    // their names, so paths below it still match.
    root.setName(original.name() + "(Clone)");
    root.transform().setPositionAndRotation(position, rotation);

    // References into the copied subtree follow the copy.
    auto remap = [&](GameObject* o) {
        // Null and objects outside the copied subtree are not in the map and come back unchanged.
        // A tank's reference to its own turret moves to the new turret, but one to a shared target
        // stays.
        auto it = copies.find(o);
        return it == copies.end() ? o : it->second;
    };
    for (auto [from, to] : copies) {
        for (const auto& c : to->components()) {
            for (const FieldInfo& f : c->type().fields) {
                if (f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef) {
                    const Value v = f.get(*c);
                    if (auto* o = std::get_if<GameObject*>(&v)) f.set(*c, remap(*o));
                } else if (f.kind == FieldKind::ObjectList) {
                    auto list = std::get<std::vector<GameObject*>>(f.get(*c));
                    for (auto& o : list) o = remap(o);
                    f.set(*c, list);
                }
            }
        }
    }
    // The copy has no parent, so its own flag decides whether it is active.
    if (activated_ && root.activeSelf()) root.propagateActivation(true);
    return root;
}

// The flag keeps an object from being queued twice, which would run its hooks twice and free it
// twice.
void Scene::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(&object);
}

void Scene::flushDestroyed() {
    // Hooks run below may destroy further objects. These land in the emptied destroyQueue_ and are
    // handled by another round, within the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        // An object queued with one of its ancestors goes with that ancestor's subtree.
        std::unordered_set<const GameObject*> queued(queue.begin(), queue.end());
        // With arm and its child hand both queued, only arm is kept. Otherwise hand would be torn
        // down twice, and its pointer in the queue would dangle once arm's subtree was freed.
        std::erase_if(queue, [&](GameObject* o) {
            for (GameObject* a = o->parentObject(); a; a = a->parentObject())
                if (queued.contains(a)) return true;
            return false;
        });
        // Comes before the hooks, so the surviving components no longer refer to the doomed
        // objects when those hooks run.
        forgetReferencesTo(queue);
        for (GameObject* o : queue) tearDown(*o);
        release(queue);
    }
}

void Scene::forgetReferencesTo(const std::vector<GameObject*>& doomed) {
    std::unordered_set<const GameObject*> gone;
    for (GameObject* root : doomed) {
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            gone.insert(&o);
            for (Transform* c : o.transform().children()) collect(c->gameObject());
        };
        collect(*root);
    }
    const Value empty{static_cast<GameObject*>(nullptr)};
    for (Component* c : componentsInOrder()) {
        // Components that are going themselves keep their references, so their last hooks can
        // still use them.
        if (gone.contains(&c->gameObject())) continue;
        for (const FieldInfo& f : c->type().fields) {
            if (f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef) {
                const Value v = f.get(*c);
                const auto* o = std::get_if<GameObject*>(&v);
                if (o && *o && gone.contains(*o)) f.set(*c, empty);
            } else if (f.kind == FieldKind::ObjectList) {
                auto list = std::get<std::vector<GameObject*>>(f.get(*c));
                bool changed = false;
                for (GameObject*& o : list)
                    if (o && gone.contains(o)) {
                        // The entry is emptied, not removed, so the others keep their index: {a,
                        // b, c} without b becomes {a, null, c}.
                        o = nullptr;
                        changed = true;
                    }
                if (changed) f.set(*c, list);
            }
        }
    }
}

void Scene::tearDown(GameObject& object) {
    // The per-class lists are filed afresh after the erase; keeping them up to date object by
    // object would make a whole unload quadratic.
    orderDirty_ = true;
    // Children are torn down before their parent, from a copy of the list because a hook may
    // change it.
    for (Transform* child : std::vector<Transform*>(object.transform().children())) tearDown(child->gameObject());
    // Read once before this object's own hooks, so that a hook cannot change the answer for the
    // components after it.
    const bool active = object.activeInHierarchy();
    for (const auto& c : object.components()) {
        if (c->awoken_ && c->enabled() && active) c->runDisable();
    }
    // A second loop, so every component here has been through the disable step before the first
    // one is destroyed.
    for (const auto& c : object.components()) {
        sequences_.stopAll(*c, true);
        if (c->awoken_) c->onDestroy();
    }
    // Gone for the rest of the frame: a later hook's destroy of it is a no-op, and starts skip it.
    object.destroyRequested_ = true;
}

void Scene::release(const std::vector<GameObject*>& tops) {
    // One pass over each list, however many objects go: unloading stays linear in the scene's size.
    std::unordered_set<const GameObject*> doomed;
    for (GameObject* top : tops)
        collectSubtree(*top, doomed);
    const auto isDoomed = [&](const GameObject* o) { return doomed.contains(o); };
    std::unordered_set<Transform*> parents;
    for (GameObject* top : tops)
        if (Transform* parent = top->transform().parent()) parents.insert(parent);
    // Each parent's list is filtered once, even when several of its children go.
    for (Transform* parent : parents)
        std::erase_if(parent->children_, [&](const Transform* t) { return isDoomed(&t->gameObject()); });
    std::erase_if(roots_, isDoomed);
    // A hook may have queued an object that is about to be freed; left here, it would be a
    // dangling pointer in the next round.
    std::erase_if(destroyQueue_, isDoomed);
    orderDirty_ = true;

    Owned owned;
    std::vector<std::unique_ptr<GameObject>> kept;
    // The minimum keeps the unsigned subtraction from wrapping; with 10 objects and 3 doomed, room
    // for 7 is reserved.
    kept.reserve(objects_.size() - std::min(objects_.size(), doomed.size()));
    for (auto& o : objects_) {
        if (isDoomed(o.get()))
            owned.emplace(o.get(), std::move(o));
        else
            kept.push_back(std::move(o));
    }
    // Swapped before anything is freed, so objects_ lists only the survivors while destructors
    // run.
    objects_.swap(kept);
    for (GameObject* top : tops)
        freeSubtree(*top, owned);
}

void Scene::collectSubtree(GameObject& object, std::unordered_set<const GameObject*>& into) const {
    into.insert(&object);
    for (Transform* child : object.transform().children())
        collectSubtree(child->gameObject(), into);
}

void Scene::freeSubtree(GameObject& object, Owned& owned) {
    // Children first, last one first, each unlisted before it goes: no destructor meets a
    // parent that still lists a freed child.
    std::vector<Transform*>& children = object.transform().children_;
    while (!children.empty()) {
        GameObject& child = children.back()->gameObject();
        children.pop_back();
        freeSubtree(child, owned);
    }
    // Erasing the map entry drops the owning pointer, so the object is destroyed here, once its
    // children are gone.
    owned.erase(&object);
}

// Many changes between two reads cost a single walk. The returned list is a member refilled in
// place, so a caller that runs hooks while iterating needs its own copy.
const std::vector<Component*>& Scene::componentsInOrder() {
    if (orderDirty_) {
        ordered_.clear();
        forEachObject([&](GameObject& o) {
            for (const auto& c : o.components()) ordered_.push_back(c.get());
        });
        classes_.rebuild(ordered_);
        orderDirty_ = false;
    }
    return ordered_;
}

void Scene::setLive(Component& component, bool live) {
    if (component.live_ == live) return;
    component.live_ = live;
    // With the order dirty the lists are rebuilt before their next use, so setting the flag is
    // enough.
    if (!orderDirty_) classes_.liveChanged(component);
}

void Scene::runStarts() {
    componentsInOrder();
    // A component starts once: only those not started yet are looked at.
    std::vector<Component*>& pending = classes_.unstarted();
    // Drops only what has started. A component that is inactive now stays in the list and is
    // looked at again in later frames.
    std::erase_if(pending, [](const Component* c) { return c->started_; });
    // Start hooks may add components and cause a rebuild. The pointers stay valid meanwhile, since
    // destroy only queues and freeing waits for flushDestroyed.
    const std::vector<Component*> snapshot = pending;
    for (Component* c : snapshot)
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled() && !c->gameObject().isDestroyRequested())
            c->runStart();
}

void Scene::runFrameStart() {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameStart();
}

void Scene::runFixedStep(float dt) {
    // By index: a component enabled during the step may give the scene a new system.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(dt);
}

void Scene::runAfterFixedSteps() {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterFixedSteps();
}

void Scene::runUpdates() {
    componentsInOrder();
    const std::vector<Component*> snapshot = classes_.updating();
    // Tested just before each call: a component disabled by an earlier update is skipped in this
    // same frame, while one added during the pass is not in the snapshot and waits.
    for (Component* c : snapshot)
        if (c->started_ && c->isActiveAndEnabled()) c->update();
}

void Scene::runGUI() {
    gui::ImmediateGui& gui = engine_.gui();
    // Called even when no component draws, so the GUI's frame begins on every run of this phase.
    gui.beginFrame();
    componentsInOrder();
    const std::vector<Component*> snapshot = classes_.drawing();
    for (Component* c : snapshot) {
        if (!c->started_ || !c->isActiveAndEnabled()) continue;
        // One component's rotation or colour does not leak into the next.
        gui.resetState();
        gui.setOwner(&c->gameObject());
        c->onGUI();
    }
}

} // namespace engine
