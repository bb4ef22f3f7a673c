#pragma once

#include "engine/core/Scene.hpp"

#include <vector>

namespace desktop {

// Every component of class T in scene order, hidden objects and disabled components too.
template <class T> std::vector<T*> componentsOf(engine::Scene& scene) {
    std::vector<T*> found;
    scene.forEachObject([&found](engine::GameObject& o) {
        for (T* c : o.template getComponents<T>())
            found.push_back(c);
    });
    return found;
}

// The components of class T that work now: enabled, on an active object.
template <class T> std::vector<T*> liveComponentsOf(engine::Scene& scene) {
    std::vector<T*> live = componentsOf<T>(scene);
    std::erase_if(live, [](const T* c) { return !c->isActiveAndEnabled(); });
    return live;
}

} // namespace desktop
