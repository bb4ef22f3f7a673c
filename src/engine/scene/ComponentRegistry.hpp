#pragma once

#include "engine/core/ComponentType.hpp"
#include "engine/core/Schema.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The component classes that scene files, bindings and scenarios may name.
class ComponentRegistry {
public:
    template <class T> void add() { add(componentType<T>()); }
    void add(const ComponentType& type);
    const ComponentType* find(std::string_view name) const;
    std::vector<const ComponentType*> all() const;
    // Every class-wide field back to its app-start value: a new run of the app.
    void resetToAppStart() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

} // namespace engine
