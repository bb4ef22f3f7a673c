/*
 * Looks up component descriptions by class name. The map stores their addresses, not copies, so
 * each description must outlive the registry, and all() lists them in name order.
 */
#include "engine/scene/ComponentRegistry.hpp"

#include <stdexcept>

namespace engine {

void ComponentRegistry::add(const ComponentType& type) {
    auto [it, inserted] = types_.emplace(type.name, &type);
    // Adding the same description again changes nothing; a different one under a taken name
    // throws.
    if (!inserted && it->second != &type)
        throw std::logic_error("two component classes registered as " + type.name);
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    for (const auto& [name, type] : types_) out.push_back(type);
    return out;
}

void ComponentRegistry::resetToAppStart() const {
    for (const auto& [name, type] : types_) type->resetToAppStart();
}

} // namespace engine
