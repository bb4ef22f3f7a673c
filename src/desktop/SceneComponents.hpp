#pragma once

#include "engine/core/Scene.hpp"

#include <vector>

namespace desktop {

// Every component of class T in scene order, hidden objects and disabled components too.
template <class T> std::vector<T*> componentsOf(engine::Scene& scene) {
    std::vector<T*> found;
    for (T* c : scene.components<T>())
        found.push_back(c);
    return found;
}

// The components of class T that work now: enabled, on an active object, in scene order.
template <class T> std::vector<T*> liveComponentsOf(engine::Scene& scene) {
    std::vector<T*> live;
    for (T* c : scene.liveComponents<T>())
        live.push_back(c);
    return live;
}

} // namespace desktop
