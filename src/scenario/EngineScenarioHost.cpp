/*
 * Carries out scenario commands on a game runtime that reset builds and the other commands then
 * work on. Input commands merely record state in input_; the game sees it when runFrame passes the
 * next input frame to the runtime. Scene objects are handed out as numbers: resolve finds an
 * object and idFor numbers it, and object turns the number back into a pointer by searching the
 * current scene. Failures come back as a HostError with a message for the scenario's reader.
 */
#include "scenario/EngineScenarioHost.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/UiText.hpp"
#include "engine/input/KeyNames.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "scenario/ScenarioValues.hpp"
#include "scenario/TapPoint.hpp"

namespace scenario {

using scenario::Done;
using scenario::HostError;
using scenario::HostResult;
using scenario::HostStatus;
using scenario::ObjectId;

namespace {
HostError error(std::string message) {
    return HostError{std::move(message)};
}
engine::Vec2 toVec2(scenario::ScreenPoint p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The object's own collider, else the first in its subtree (a van's body parts under its root).
engine::Collider* colliderOf(engine::GameObject& o) {
    if (auto* c = o.getComponent<engine::Collider>()) return c;
    // The search goes depth first: the first child's whole subtree is tried before the second
    // child.
    for (engine::Transform* child : o.transform().children())
        if (engine::Collider* c = colliderOf(child->gameObject())) return c;
    return nullptr;
}
} // namespace

EngineScenarioHost::EngineScenarioHost(std::filesystem::path dataDir, engine::FramePresenter* presenter,
                                       std::function<void(std::filesystem::path)> saveNextFrame)
    : dataDir_(std::move(dataDir)), presenter_(presenter), saveNextFrame_(std::move(saveNextFrame)) {}

scenario::HostStatus EngineScenarioHost::screenshot(const std::string& file) {
    // Without a callback the request still counts as done and saves nothing, so a scenario with
    // screenshots also plays headless.
    if (saveNextFrame_) saveNextFrame_(file);
    return scenario::Done{};
}
EngineScenarioHost::~EngineScenarioHost() = default;

// ---- set-up ----

HostStatus EngineScenarioHost::reset() {
    // The old runtime is destroyed before the new one is built, so the two never exist side by
    // side. If building throws a runtime_error, runtime_ stays null and the message goes to the
    // caller.
    runtime_.reset();
    app::RuntimeOptions o;
    o.dataDir = dataDir_;
    o.platform = engine::Platform::Android;
    try {
        runtime_ = std::make_unique<app::GameRuntime>(o);
    } catch (const std::runtime_error& e) {
        return error(e.what());
    }
    runtime_->setPresenter(presenter_);
    // The host's own state starts afresh along with the runtime, so a held key, a finger or a
    // changed frame length does not carry over from the scenario played before.
    input_ = engine::DeviceInput();
    sight_.reset();
    frameTime_ = 1.0 / 60.0;
    // nextId_ is not set back with the maps. If ids 1 to 5 were given out before, the next object
    // gets 6, and an old id 3 is not found instead of naming a new object.
    objects_.clear();
    ids_.clear();
    return Done{};
}

HostStatus EngineScenarioHost::restart() {
    runtime_->restartApp();
    // The stored pointers belong to the run that has just ended. Unlike reset, a restart keeps
    // input_, sight_ and the frame length.
    objects_.clear();
    ids_.clear();
    return Done{};
}

HostStatus EngineScenarioHost::clearPrefs() {
    runtime_->prefs().clear();
    return Done{};
}

HostStatus EngineScenarioHost::setPref(const std::string& key, std::int32_t value) {
    runtime_->prefs().setInt(key, value);
    return Done{};
}

HostStatus EngineScenarioHost::setPlatform(scenario::Platform platform) {
    runtime_->engine().setPlatform(toEngine(platform));
    return Done{};
}

HostStatus EngineScenarioHost::setScreenSize(int width, int height) {
    runtime_->engine().setScreenSize(width, height);
    return Done{};
}

HostStatus EngineScenarioHost::setFrameTime(double seconds) {
    frameTime_ = seconds;
    return Done{};
}

HostStatus EngineScenarioHost::setSeed(std::uint64_t seed) {
    runtime_->random().seed(seed);
    return Done{};
}

HostStatus EngineScenarioHost::setAdsFill(bool fill) {
    runtime_->services().ads().setFill(fill);
    return Done{};
}

HostStatus EngineScenarioHost::setAdsDelay(double seconds) {
    runtime_->services().ads().setFillDelay(seconds);
    return Done{};
}

// ---- time ----

HostStatus EngineScenarioHost::loadScene(int index) {
    const engine::Status s = runtime_->engine().loadSceneNow(index);
    if (!s) return error(s.message());
    return Done{};
}

HostStatus EngineScenarioHost::runFrame() {
    // The runtime takes the frame length as a float, while sight_ gets the unrounded double.
    runtime_->runFrame(static_cast<float>(frameTime_), input_.nextFrame());
    // The scene is asked for after the frame has run, as the frame itself may have switched to
    // another one.
    if (engine::Scene* s = scene()) sight_.afterFrame(*s, frameTime_);
    return Done{};
}

// ---- objects ----

engine::GameObject* EngineScenarioHost::object(ObjectId id) {
    auto it = objects_.find(id.value);
    if (it == objects_.end() || !scene()) return nullptr;
    // The object may have been destroyed, or its scene unloaded, since the id was given out.
    engine::GameObject* found = nullptr;
    // Only addresses are compared; the stored pointer is not followed, since it may point to an
    // object that no longer exists. The pointer returned comes from the live scene.
    scene()->forEachObject([&](engine::GameObject& o) {
        if (&o == it->second) found = &o;
    });
    return found;
}

ObjectId EngineScenarioHost::idFor(engine::GameObject& o) {
    // emplace leaves an existing entry as it is, so resolving an object again gives the same id.
    // With nextId_ at 1, object A gets 1 and B gets 2, and asking for A again gives 1 and uses up
    // no number.
    auto [it, inserted] = ids_.emplace(&o, nextId_);
    if (inserted) objects_[nextId_++] = &o;
    return ObjectId{it->second};
}

std::optional<ObjectId> EngineScenarioHost::resolve(const scenario::Ref& ref) {
    engine::Scene* s = scene();
    if (!s) return std::nullopt;
    // Follows the steps from position `first` downwards: an index picks a direct child, a name
    // goes through the transform's find. A step that matches nothing, or a negative index, makes
    // the result null and ends the loop; a null start simply comes back as null.
    auto walk = [](engine::GameObject* from, const std::vector<scenario::RefStep>& steps, std::size_t first) {
        for (std::size_t i = first; from && i < steps.size(); ++i) {
            const scenario::RefStep& step = steps[i];
            if (step.index) {
                from = *step.index >= 0 ? from->child(static_cast<std::size_t>(*step.index)) : nullptr;
            } else {
                engine::Transform* t = from->transform().find(step.name);
                from = t ? &t->gameObject() : nullptr;
            }
        }
        return from;
    };
    engine::GameObject* found = nullptr;
    switch (ref.kind) {
    case scenario::Ref::Kind::Path:
        if (ref.steps.empty()) return std::nullopt;
        // The first match in scene order: several roots may share the first name.
        for (engine::GameObject* root : s->roots()) {
            if (found) break;
            // The first step must be a name, as a root has no parent in which to count an index.
            // Step 0 is used up here, so the walk begins at step 1. With two roots named "Shop"
            // and the path Shop, Door, a first Shop without a Door is passed over and the second
            // is tried.
            if (ref.steps[0].index || root->name() != ref.steps[0].name) continue;
            found = walk(root, ref.steps, 1);
        }
        break;
    case scenario::Ref::Kind::Tag:
        s->forEachObject([&](engine::GameObject& o) {
            // forEachObject runs on to the end, so the test of found keeps the first match. Unlike
            // a path, a tag gets one try: if the steps fail below the first tagged object, the
            // next one is not considered.
            if (!found && o.compareTag(ref.name)) found = &o;
        });
        found = walk(found, ref.steps, 0);
        break;
    case scenario::Ref::Kind::Component:
    case scenario::Ref::Kind::Field: {
        engine::Component* c = nullptr;
        s->forEachObject([&](engine::GameObject& o) {
            // The first component of that class in visiting order decides, even if its field turns
            // out to be empty and another component's is set.
            if (!c) c = o.getComponent(ref.name);
        });
        if (!c) return std::nullopt;
        if (ref.kind == scenario::Ref::Kind::Component) {
            found = &c->gameObject();
        } else {
            const engine::FieldInfo* f = c->type().field(ref.field);
            if (!f) return std::nullopt;
            const engine::Value v = f->get(*c);
            // The reference must fit the field's shape: a single object is read without an index,
            // a list with one. Any other pairing leaves found null.
            if (auto* o = std::get_if<engine::GameObject*>(&v); o && !ref.fieldIndex) found = *o;
            if (auto* l = std::get_if<std::vector<engine::GameObject*>>(&v); l && ref.fieldIndex) {
                const int i = *ref.fieldIndex;
                // With a list of 3, index 2 gives the last object, while 3 or -1 gives none.
                if (i >= 0 && static_cast<std::size_t>(i) < l->size())
                    found = (*l)[static_cast<std::size_t>(i)];
            }
        }
        found = walk(found, ref.steps, 0);
        break;
    }
    }
    if (!found) return std::nullopt;
    return idFor(*found);
}

std::string EngineScenarioHost::describe(ObjectId id) {
    engine::GameObject* o = object(id);
    return o ? o->path() : "(gone)";
}

HostResult<scenario::ScreenPoint> EngineScenarioHost::screenPoint(ObjectId id,
                                                                  std::optional<ObjectId> cameraObject) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    // A widget answers with its own centre before any camera is looked up, so a `via` object has
    // no effect on it.
    if (const auto widget = widgetCentre(*o)) return scenario::ScreenPoint{widget->x, widget->y};
    engine::Camera* cam = nullptr;
    if (cameraObject) {
        engine::GameObject* c = object(*cameraObject);
        cam = c ? c->getComponent<engine::Camera>() : nullptr;
        if (!cam) return error("the via object has no camera");
    } else {
        // scene() cannot be null at this point, because object() returns a pointer only when there
        // is a scene.
        cam = engine::Camera::main(*scene());
        if (!cam) return error("the scene has no enabled camera tagged MainCamera");
    }
    const engine::Vec2 p = seenThrough(*cam, *o);
    return scenario::ScreenPoint{p.x, p.y};
}

// ---- input ----

HostStatus EngineScenarioHost::pointerDown(scenario::ScreenPoint p) {
    // The platform decides whether the pointer is finger 0 or the mouse. pointerUp makes the same
    // choice again, so the platform must stay the same between the two, or the release goes to the
    // other device.
    if (engine::isTouchPlatform(runtime_->engine().platform())) {
        input_.touches().press(0, toVec2(p));
    } else {
        // The position is set before the button, so the press is recorded at p and not where the
        // mouse was last.
        input_.mouseMove(toVec2(p));
        input_.mouseButton(true);
    }
    return Done{};
}

HostStatus EngineScenarioHost::pointerUp() {
    if (engine::isTouchPlatform(runtime_->engine().platform()))
        input_.touches().lift(0);
    else
        input_.mouseButton(false);
    return Done{};
}

HostStatus EngineScenarioHost::touchBegin(int id, scenario::ScreenPoint p) {
    input_.touches().press(id, toVec2(p));
    return Done{};
}

HostStatus EngineScenarioHost::touchMove(int id, scenario::ScreenPoint p) {
    // A move or an end for a finger that is not down is reported as an error, which shows up a
    // wrong id or a missing begin in the scenario.
    if (!input_.touches().isDown(id)) return error("touch " + std::to_string(id) + " is not down");
    input_.touches().move(id, toVec2(p));
    return Done{};
}

HostStatus EngineScenarioHost::touchEnd(int id) {
    if (!input_.touches().isDown(id)) return error("touch " + std::to_string(id) + " is not down");
    input_.touches().lift(id);
    return Done{};
}

HostStatus EngineScenarioHost::mouseMove(scenario::ScreenPoint p) {
    input_.mouseMove(toVec2(p));
    return Done{};
}

HostStatus EngineScenarioHost::mouseButton(bool down) {
    input_.mouseButton(down);
    return Done{};
}

HostStatus EngineScenarioHost::key(const std::string& name, bool down) {
    // The name is translated to the engine's own key name first; an unknown one fails here, so a
    // misspelt key does not pass unnoticed.
    const std::optional<std::string> key = engine::engineKeyName(name);
    if (!key)
        return error("no key is named \"" + name +
                     "\" (keys go by SDL's names: W, Left, Space, Return, F12)");
    input_.key(*key, down);
    return Done{};
}

HostStatus EngineScenarioHost::axis(const std::string& name, double value) {
    input_.axis(name, static_cast<float>(value));
    return Done{};
}

HostStatus EngineScenarioHost::accelerometer(scenario::Vec3 r) {
    input_.accelerometer({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.z)});
    return Done{};
}

namespace {
// Every joystick of that name, hidden ones included: a hold set now works one once it is shown,
// as when the horse levels hand the stick from one horse's joystick to the other's.
std::vector<engine::VirtualJoystick*> joysticksNamed(engine::Scene* scene, const std::string& name) {
    std::vector<engine::VirtualJoystick*> found;
    if (!scene) return found;
    scene->forEachObject([&](engine::GameObject& o) {
        for (engine::VirtualJoystick* j : o.getComponents<engine::VirtualJoystick>())
            if (j->joystickName == name) found.push_back(j);
    });
    return found;
}
} // namespace

HostStatus EngineScenarioHost::joystickHold(const std::string& name, double x, double y) {
    // Written as "not inside the range" so that NaN is refused too: with x = NaN the test x >=
    // -1.0 is false, and the negation leads to the error. The limits -1 and 1 themselves are
    // allowed.
    if (!(x >= -1.0 && x <= 1.0 && y >= -1.0 && y <= 1.0))
        return error("joystick " + name + ": X and Y must lie within -1..1");
    const auto sticks = joysticksNamed(scene(), name);
    if (sticks.empty()) return error("joystick " + name + ": the scene has no VirtualJoystick of that name");
    // The hold reaches the joysticks found at this moment; one that joins the scene later needs a
    // new call.
    for (engine::VirtualJoystick* j : sticks)
        j->hold({static_cast<float>(x), static_cast<float>(y)});
    return Done{};
}

HostStatus EngineScenarioHost::joystickRelease(const std::string& name) {
    const auto sticks = joysticksNamed(scene(), name);
    if (sticks.empty()) return error("joystick " + name + ": the scene has no VirtualJoystick of that name");
    for (engine::VirtualJoystick* j : sticks)
        j->releaseHold();
    return Done{};
}

HostStatus EngineScenarioHost::physicsEvent(scenario::PhysicsEventKind kind, ObjectId firstId,
                                            ObjectId secondId) {
    engine::GameObject* first = object(firstId);
    engine::GameObject* second = object(secondId);
    if (!first || !second) return error("the object is gone");
    engine::PhysicsSystem* physics = engine::PhysicsSystem::of(*scene());
    if (!physics) return error("the scene has no physics system");
    // Whatever the kind of event, the second object must supply a collider, its own or one from
    // its subtree.
    engine::Collider* other = colliderOf(*second);
    if (!other) return error("\"" + second->path() + "\" has no collider to be met");
    if (kind == scenario::PhysicsEventKind::Bump) {
        auto* controller = first->getComponent<engine::CharacterController>();
        if (!controller) return error("\"" + first->path() + "\" has no character controller to bump with");
        // The event is put in the physics system's queue, so this call returning Done does not
        // mean that the components have already reacted.
        physics->queueBump(*controller, *other);
        return Done{};
    }
    // For a contact or trigger the first object may do with a rigid body alone, but that must sit
    // on the object itself, while a collider may also come from its subtree.
    if (!colliderOf(*first) && !first->getComponent<engine::RigidBody>())
        return error("\"" + first->path() + "\" has no collider or rigid body to meet \"" + second->path() +
                     "\" with");
    if (kind == scenario::PhysicsEventKind::Contact)
        physics->queueContact(*first, *other);
    else
        physics->queueTrigger(*first, *other);
    return Done{};
}

} // namespace scenario
