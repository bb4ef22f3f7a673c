/*
 * Connects a component to its owner, its scene and its class's declarations. setEnabled leads to
 * runEnable or runDisable, which tell the scene before they run the hook. Named operations and
 * sequences are looked up by name and argument count, and a missing name or a BindError comes back
 * as a failed Status; invoke makes the same call after a wait.
 */
#include "engine/core/Component.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

namespace {
// A delayed call by name: a tiny sequence so it shares the scheduler's clock rules.
Sequence delayedCall(Component* self, std::string operation, double delay) {
    // The operation name is a by-value parameter, so the coroutine keeps its own copy across the
    // wait.
    co_await waitGameSeconds(delay);
    // The name is looked up only now, so an unknown one shows up in the log, not at invoke.
    const Status status = self->callOperation(operation);
    if (!status) self->engine().log().write("Invoke of " + operation + " failed: " + status.message());
}
} // namespace

Component::~Component() = default;

std::string_view Component::typeName() const { return type().name; }
// owner_ is null until the component is attached, so this and the next two must not be called from
// a constructor.
Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake, or on an inactive object, only the flag changes and no hook runs.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled) runEnable();
    else runDisable();
}

void Component::runAwake() {
    awoken_ = true;
    awake();
}
void Component::runEnable() {
    scene().setLive(*this, true);
    onEnable();
}
void Component::runDisable() {
    scene().setLive(*this, false);
    onDisable();
}
void Component::runStart() {
    // Set before the hook, so a rebuild of the class index during start does not file this
    // component as unstarted again.
    started_ = true;
    start();
}

void Component::beginSequence(Sequence sequence) { scene().sequences().start(*this, std::move(sequence)); }

Status Component::startSequence(std::string_view name, const std::vector<Value>& args) {
    const SequenceInfo* info = type().sequence(name, args.size());
    if (!info) return Status::failure(std::string(typeName()) + " has no sequence " + std::string(name));
    try {
        beginSequence(info->make(*this, args));
    } catch (const BindError& e) {
        return Status::failure(std::string(typeName()) + "." + std::string(name) + ": " + e.what());
    }
    return Status::success();
}

void Component::stopAllSequences() { scene().sequences().stopAll(*this); }

void Component::invoke(std::string_view operation, float delaySeconds) {
    scene().sequences().start(*this, delayedCall(this, std::string(operation), delaySeconds), true);
}

Status Component::callOperation(std::string_view name, const std::vector<Value>& args) {
    const OperationInfo* info = type().operation(name, args.size());
    if (!info) return Status::failure(std::string(typeName()) + " has no operation " + std::string(name));
    try {
        info->call(info->classWide ? nullptr : this, engine(), args);
    } catch (const BindError& e) {
        return Status::failure(std::string(typeName()) + "." + std::string(name) + ": " + e.what());
    }
    return Status::success();
}

} // namespace engine
