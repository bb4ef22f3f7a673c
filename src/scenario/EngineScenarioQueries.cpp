/*
 * Carries out a scenario's calls, edits and checks on a live engine scene and reports trouble as a
 * HostError with a readable message. Methods that take an ObjectId look the object up again
 * through object() on each call, so one that has gone since gives an error result. Member targets
 * go through firstComponent() and member(), which settle whether a component instance or a
 * class-wide field or operation is meant. Values cross between the two type systems through
 * toEngine() and toScenario(), with callbacks that map ids to game objects and back.
 */
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioValues.hpp"
#include "scenario/StateHash.hpp"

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
// Narrows each coordinate from double to float, so the engine may hold a slightly different number
// than the scenario gave.
engine::Vec3 toVec3(scenario::Vec3 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
} // namespace

// Looks the component up by its C++ type; `what` is only wording for the message. On success the
// pointer is never null, so callers need to test ok() alone. The object keeps ownership, and the
// pointer is meant for use within the calling method. As the template is defined in this source
// file, it can be instantiated implicitly only from here.
template <class C> HostResult<C*> EngineScenarioHost::componentOn(ObjectId id, const char* what) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    C* c = o->getComponent<C>();
    if (!c) return error("\"" + o->path() + "\" has no " + what);
    return c;
}

// Words the error by how the target was given: with an object it reads like "Door" has no Lamp,
// without one it reads like no Lamp in the scene. A target whose object has gone also ends here,
// because firstComponent() returns null in both cases.
HostError EngineScenarioHost::missingComponent(const scenario::MemberTarget& t) {
    return error(t.object ? "\"" + describe(*t.object) + "\" has no " + t.type
                          : "no " + t.type + " in the scene");
}

// With an object in the target, only that object is searched. Without one, the first component of
// the type in the scene's visiting order is taken, so a scene with several gives no say in which.
// Null stands for a missing object, component or scene alike.
engine::Component* EngineScenarioHost::firstComponent(const scenario::MemberTarget& t) {
    if (t.object) {
        engine::GameObject* o = object(*t.object);
        return o ? o->getComponent(t.type) : nullptr;
    }
    engine::Component* found = nullptr;
    if (engine::Scene* s = scene())
        s->forEachObject([&](engine::GameObject& o) {
            // The lambda has no way to end the walk, so it still runs for later objects; the test
            // on `found` keeps them from replacing the first hit.
            if (!found) found = o.getComponent(t.type);
        });
    return found;
}

// Resolves a target to a field, trying an instance field on a component before a class field. On
// success either `component` and `field` are both set, or `classField` is. `field` may be set
// beside `classField`, when the type has both but no component was found, so callers must decide
// by `component` and not by `field` alone.
HostResult<EngineScenarioHost::MemberRef> EngineScenarioHost::member(const scenario::MemberTarget& t) {
    const engine::ComponentType* type = runtime_->registry().find(t.type);
    if (!type) return error("no component class " + t.type);
    MemberRef ref;
    const engine::FieldInfo* f = type->field(t.member);
    if (f) {
        ref.component = firstComponent(t);
        ref.field = f;
        if (ref.component) return ref;
    }
    // Reached when the type has no such instance field, or has one but no component to read it
    // from. A class field needs no component, so it can still answer.
    ref.classField = type->classField(t.member);
    if (ref.classField) return ref;
    // The field name is known here and only the component is lacking, which deserves a different
    // message from an unknown field name.
    if (f) return missingComponent(t);
    return error(t.type + " has no field " + t.member);
}

// ---- calls and fields ----

HostStatus EngineScenarioHost::call(const scenario::MemberTarget& t,
                                    const std::vector<scenario::Value>& args) {
    // Arguments are converted once, before the target is looked up, as both routes below need
    // them. The callback hands toEngine() a null pointer for an id whose object has gone.
    std::vector<engine::Value> converted;
    for (const auto& a : args)
        converted.push_back(toEngine(a, [this](ObjectId id) { return object(id); }));
    // A live component takes the call whenever there is one, and its status decides the result.
    // The class-wide route below is tried only when no component was found.
    if (engine::Component* c = firstComponent(t)) {
        const engine::Status s = c->callOperation(t.member, converted);
        if (!s) return error(s.message());
        return Done{};
    }
    const engine::ComponentType* type = runtime_->registry().find(t.type);
    if (!type) return error("no component class " + t.type);
    // The lookup includes the number of arguments, so a known name called with the wrong count is
    // also reported as "has no operation".
    const engine::OperationInfo* op = type->operation(t.member, converted.size());
    if (!op) return error(t.type + " has no operation " + t.member);
    // The operation exists but needs an instance, and none was found above.
    if (!op->classWide) return missingComponent(t);
    try {
        // A class-wide operation gets null in place of a component. A BindError becomes an error
        // result prefixed with the type and member; other exceptions pass through to the caller.
        op->call(nullptr, runtime_->engine(), converted);
    } catch (const engine::BindError& e) {
        return error(t.type + "." + t.member + ": " + e.what());
    }
    return Done{};
}

// Unlike call(), this has no class-wide fallback: a sequence needs a component to run on, so a
// missing one is an error straight away.
HostStatus EngineScenarioHost::startSequence(const scenario::MemberTarget& t,
                                             const std::vector<scenario::Value>& args) {
    engine::Component* c = firstComponent(t);
    if (!c) return missingComponent(t);
    std::vector<engine::Value> converted;
    for (const auto& a : args)
        converted.push_back(toEngine(a, [this](ObjectId id) { return object(id); }));
    const engine::Status s = c->startSequence(t.member, converted);
    if (!s) return error(s.message());
    return Done{};
}

// Tells the caller how to read the words meant for this field before setField() is used. An engine
// kind without a scenario counterpart is an error naming that kind.
HostResult<scenario::FieldKind> EngineScenarioHost::fieldKind(const scenario::MemberTarget& t) {
    auto m = member(t);
    if (!m.ok()) return error(m.error());
    // When member() succeeds without a component, `classField` is set, so the second branch has a
    // pointer to follow.
    const engine::FieldKind kind =
        m.value().field && m.value().component ? m.value().field->kind : m.value().classField->kind;
    const auto k = toScenario(kind);
    if (!k)
        return error(t.type + "." + t.member + " holds a " + engine::fieldKindName(kind) +
                     ", which scenarios cannot set");
    return *k;
}

// Writes to the component's field if member() found a component, else to the class field. A
// BindError thrown by the setter comes back as an error result, so the caller sees a failed
// command with the field's name.
HostStatus EngineScenarioHost::setField(const scenario::MemberTarget& t, const scenario::Value& value) {
    auto m = member(t);
    if (!m.ok()) return error(m.error());
    const engine::Value v = toEngine(value, [this](ObjectId id) { return object(id); });
    try {
        if (m.value().component)
            m.value().field->set(*m.value().component, v);
        else
            m.value().classField->set(v);
    } catch (const engine::BindError& e) {
        return error(t.type + "." + t.member + ": " + e.what());
    }
    return Done{};
}

HostResult<scenario::Value> EngineScenarioHost::field(const scenario::MemberTarget& t) {
    auto m = member(t);
    if (!m.ok()) return error(m.error());
    const engine::Value v =
        m.value().component ? m.value().field->get(*m.value().component) : m.value().classField->get();
    // Game objects are turned into ids by idFor(), so the scenario side compares ids and never
    // holds engine pointers.
    const auto converted = toScenario(v, [this](engine::GameObject& o) { return idFor(o); });
    if (!converted)
        return error(t.type + "." + t.member + " holds " + engine::valueKindName(v) +
                     ", which scenarios cannot compare");
    return *converted;
}

// ---- editing ----

HostStatus EngineScenarioHost::setActive(ObjectId id, bool active) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    o->setActive(active);
    return Done{};
}

HostStatus EngineScenarioHost::setEnabled(ObjectId id, const std::string& type, bool enabled) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    engine::Component* c = o->getComponent(type);
    if (!c) return error("\"" + o->path() + "\" has no " + type);
    c->setEnabled(enabled);
    return Done{};
}

// Moves the object and, if a yaw is given, replaces its whole rotation: a yaw of 90 sets the
// angles to 0, 90, 0, so earlier pitch and roll are lost. Without a yaw the rotation isn't set.
HostStatus EngineScenarioHost::place(ObjectId id, scenario::Vec3 p, std::optional<double> yaw) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    o->transform().setPosition(toVec3(p));
    if (yaw) o->transform().setEulerAngles({0.0f, static_cast<float>(*yaw), 0.0f});
    // Its body, character or colliders jump there now, not at the next step.
    if (auto* physics = engine::PhysicsSystem::of(*scene())) physics->syncTransforms();
    return Done{};
}

// Checks the scene and the parent before creating anything, so a spawn refused for either reason
// leaves no half-made object in the scene.
HostStatus EngineScenarioHost::spawn(const scenario::SpawnSpec& spec) {
    engine::Scene* s = scene();
    if (!s) return error("spawn " + spec.name + ": no scene is loaded");
    engine::GameObject* parent = nullptr;
    if (spec.parent) {
        parent = object(*spec.parent);
        if (!parent) return error("spawn " + spec.name + ": the parent object is gone");
    }
    std::unique_ptr<engine::Collider> collider;
    // Box is the one shape tested for; other values take the sphere branch, so a new shape needs a
    // branch of its own.
    if (spec.shape == scenario::ColliderShape::Box) {
        auto box = std::make_unique<engine::BoxCollider>();
        box->size = toVec3(spec.boxSize);
        collider = std::move(box);
    } else {
        auto sphere = std::make_unique<engine::SphereCollider>();
        sphere->radius = static_cast<float>(spec.sphereRadius);
        collider = std::move(sphere);
    }
    collider->isTrigger = spec.trigger;
    engine::GameObject& o = s->createObject(spec.name, parent);
    if (spec.tag) o.setTag(*spec.tag);
    o.transform().setPosition(toVec3(spec.position));
    // Shown again once the collider has its size, so that it enters the world as it is meant to be.
    o.setActive(false);
    // Ownership moves to the object here, leaving `collider` empty. Size or radius and the trigger
    // flag must therefore be set before this line.
    o.attachUnstarted(std::move(collider));
    o.setActive(true);
    return Done{};
}

// ---- queries ----

std::optional<int> EngineScenarioHost::sceneIndex() {
    // No scene is an empty result and not an error, which lets a scene expectation fail with "no
    // scene loaded".
    if (!scene()) return std::nullopt;
    return scene()->index();
}

HostResult<bool> EngineScenarioHost::isActive(ObjectId id) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    return o->activeSelf();
}

HostResult<bool> EngineScenarioHost::isEnabled(ObjectId id, const std::string& type) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    engine::Component* c = o->getComponent(type);
    if (!c) return error("\"" + o->path() + "\" has no " + type);
    return c->enabled();
}

// Reads the widget's own `on` member, whereas the camera, button and audio checks below read
// whether the component is enabled.
HostResult<bool> EngineScenarioHost::widgetOn(ObjectId id) {
    auto c = componentOn<engine::ImageWidget>(id, "image widget");
    if (!c.ok()) return error(c.error());
    return c.value()->on;
}

HostResult<bool> EngineScenarioHost::isKinematic(ObjectId id) {
    auto body = componentOn<engine::RigidBody>(id, "rigid body");
    if (!body.ok()) return error(body.error());
    return body.value()->isKinematic();
}

HostResult<bool> EngineScenarioHost::cameraOn(ObjectId id) {
    auto c = componentOn<engine::Camera>(id, "camera");
    if (!c.ok()) return error(c.error());
    return c.value()->enabled();
}

HostResult<bool> EngineScenarioHost::buttonOn(ObjectId id) {
    auto c = componentOn<engine::UiButton>(id, "UI button");
    if (!c.ok()) return error(c.error());
    return c.value()->enabled();
}

HostResult<bool> EngineScenarioHost::audioOn(ObjectId id) {
    auto c = componentOn<engine::AudioSource>(id, "audio source");
    if (!c.ok()) return error(c.error());
    return c.value()->enabled();
}

// An object with both kinds of text component answers with its TextLabel; UiText is used only when
// there is no label.
HostResult<std::string> EngineScenarioHost::text(ObjectId id) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    if (auto* label = o->getComponent<engine::TextLabel>()) return label->text;
    if (auto* ui = o->getComponent<engine::UiText>()) return ui->text;
    return error("\"" + o->path() + "\" has no text label");
}

HostResult<std::string> EngineScenarioHost::sprite(ObjectId id) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    if (auto* r = o->getComponent<engine::SpriteRenderer>()) return r->sprite.name;
    return error("\"" + o->path() + "\" has no sprite renderer");
}

HostResult<std::string> EngineScenarioHost::clip(ObjectId id) {
    auto c = componentOn<engine::AnimationPlayer>(id, "animation player");
    if (!c.ok()) return error(c.error());
    return c.value()->lastRequested();
}

// Widening back to double keeps the float's rounding: 0.1 comes back as about 0.1000000015, so
// positions should be compared within a tolerance.
HostResult<scenario::Vec3> EngineScenarioHost::position(ObjectId id) {
    engine::GameObject* o = object(id);
    if (!o) return error("the object is gone");
    const engine::Vec3 p = o->transform().position();
    return scenario::Vec3{p.x, p.y, p.z};
}

// Asks hasKey() first so that an absent key stays distinct from a stored 0.
std::optional<std::int32_t> EngineScenarioHost::pref(const std::string& key) {
    if (!runtime_->prefs().hasKey(key)) return std::nullopt;
    return runtime_->prefs().getInt(key);
}

double EngineScenarioHost::timeScale() {
    return runtime_->engine().clock().timeScale();
}
double EngineScenarioHost::masterVolume() {
    return runtime_->engine().listenerVolume();
}

// Feeds the sink the lines the log already holds, then installs it for later ones, so lines
// written before watching began are counted too. An empty sink replays nothing and replaces the
// one installed before.
void EngineScenarioHost::watchLog(std::function<void(std::string_view)> sink) {
    // FileRunner stops watching at the end of a file even if its set-up failed, so this can be
    // reached with no runtime.
    if (!runtime_) return;
    engine::Log& log = runtime_->log();
    // Calling an empty std::function throws, hence the test. The replay must also come before
    // setSink(), which moves the sink away.
    if (sink)
        for (const std::string& line : log.lines()) sink(line);
    log.setSink(std::move(sink));
}

// Returns a copy, so the result stays valid while the log goes on changing.
std::vector<std::string> EngineScenarioHost::recentLogLines() {
    const auto& lines = runtime_->log().lines();
    return {lines.begin(), lines.end()};
}

std::optional<std::string> EngineScenarioHost::lastUrl() {
    return runtime_->lastUrl();
}
bool EngineScenarioHost::quitRequested() {
    return runtime_->quitRequested();
}

// Gives no hash before a runtime exists; otherwise the hash covers the engine as described by the
// component registry.
std::optional<std::string> EngineScenarioHost::stateHash() {
    if (!runtime_) return std::nullopt;
    return scenario::stateHash(runtime_->engine(), runtime_->registry());
}

} // namespace scenario
