/*
 * Looks up what a component class declares by linear search over its lists. Fields and class
 * fields go by name alone; operations and sequences also go by argument count, through byArity.
 * The pointers handed out point into those lists, so changing a list can leave them dangling.
 */
#include "engine/core/ComponentType.hpp"

#include <algorithm>

namespace engine {

namespace {
template <class Info> const Info* byName(const std::vector<Info>& list, std::string_view n) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Info& i) { return i.name == n; });
    return it == list.end() ? nullptr : &*it;
}

template <class Info> const Info* byArity(const std::vector<Info>& list, std::string_view n, std::size_t arity) {
    const Info* only = nullptr;
    int overloads = 0;
    for (const Info& i : list) {
        if (i.name != n) continue;
        if (i.arity == arity) return &i;
        only = &i;
        ++overloads;
    }
    // A lone overload is returned whatever its arity, so the caller's argument count may differ:
    // with one of arity 1, asking for 3 finds it; with arities 1 and 2, asking for 3 gives null.
    return overloads == 1 ? only : nullptr;
}
} // namespace

const char* fieldKindName(FieldKind kind) {
    // Indexed by the enum's value, so the names must stay in FieldKind's order.
    static const char* const names[] = {"boolean", "whole number", "number", "text", "3-vector", "four numbers",
                                        "object reference", "component reference", "object list",
                                        "whole-number list", "number list", "text list", "sprite",
                                        "audio clip", "texture", "bindings", "model", "material", "scenery"};
    return names[static_cast<int>(kind)];
}

const FieldInfo* ComponentType::field(std::string_view n) const { return byName(fields, n); }
const ClassFieldInfo* ComponentType::classField(std::string_view n) const { return byName(classFields, n); }

const OperationInfo* ComponentType::operation(std::string_view n, std::size_t arity) const {
    return byArity(operations, n, arity);
}

const SequenceInfo* ComponentType::sequence(std::string_view n, std::size_t arity) const {
    return byArity(sequences, n, arity);
}

bool ComponentType::hasOperation(std::string_view n) const { return byName(operations, n) != nullptr; }

void ComponentType::resetToAppStart() const {
    for (const auto& reset : appStartResets) reset();
}

} // namespace engine
