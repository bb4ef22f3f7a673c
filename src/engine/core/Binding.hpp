#pragma once

#include "engine/core/Value.hpp"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class ComponentType;

// One action bound in a scene to an event such as a button click.
struct Binding {
    enum class Action { Call, Sequence, Show, Hide, Enable, Disable };
    Action action = Action::Call;
    GameObject* target = nullptr; // the object acted on
    std::string type;             // component class, for Call, Sequence, Enable and Disable
    const ComponentType* componentType = nullptr; // resolved by the scene loader
    std::string name;             // operation or sequence
    std::vector<Value> args;
};

} // namespace engine

namespace engine {
class Scene;
struct Binding;
class Status;
// Carries out one scene binding, as a click on a button does.
Status execute(const Binding& binding, Scene& scene);
} // namespace engine
