/*
 * Runs a scene binding and reports what stopped it as a failed Status. Show and Hide switch the
 * bound object itself; the other actions have findTarget pick a component, then switch it or pass
 * it the bound name and arguments. Call alone can go on without a component, when the operation
 * belongs to the class.
 */
#include "engine/core/Binding.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

namespace {
// The bound component: on the target object, else the first of its type in the scene.
Component* findTarget(const Binding& b, Scene& scene) {
    // A bound object is the only place searched: if it lacks the component, nothing is taken from
    // elsewhere in the scene.
    if (b.target) return b.target->getComponent(b.type);
    Component* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        // The walk goes on after a match, so this test keeps the first hit.
        if (!found) found = o.getComponent(b.type);
    });
    return found;
}

std::string where(const Binding& b) {
    return b.target ? " on \"" + b.target->path() + "\"" : std::string(" in the scene");
}
} // namespace

Status execute(const Binding& b, Scene& scene) {
    switch (b.action) {
    case Binding::Action::Show:
    case Binding::Action::Hide:
        if (!b.target) return Status::failure("show/hide binding without an object");
        b.target->setActive(b.action == Binding::Action::Show);
        return Status::success();
    case Binding::Action::Enable:
    case Binding::Action::Disable: {
        Component* c = findTarget(b, scene);
        if (!c) return Status::failure("no " + b.type + where(b));
        c->setEnabled(b.action == Binding::Action::Enable);
        return Status::success();
    }
    case Binding::Action::Call: {
        if (Component* c = findTarget(b, scene)) return c->callOperation(b.name, b.args);
        const OperationInfo* op = b.componentType ? b.componentType->operation(b.name, b.args.size()) : nullptr;
        // Without a component there is no self to pass, so only a class-wide operation can run.
        if (op && op->classWide) {
            try {
                op->call(nullptr, scene.engine(), b.args);
            } catch (const BindError& e) {
                return Status::failure(b.type + "." + b.name + ": " + e.what());
            }
            return Status::success();
        }
        return Status::failure("no " + b.type + where(b) + " for " + b.name);
    }
    case Binding::Action::Sequence: {
        Component* c = findTarget(b, scene);
        if (!c) return Status::failure("no " + b.type + where(b) + " for " + b.name);
        return c->startSequence(b.name, b.args);
    }
    }
    // Each case returns, so only a value outside the enum gets here.
    return Status::failure("unknown binding");
}

} // namespace engine
