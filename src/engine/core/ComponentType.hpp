#pragma once

#include "engine/core/Binding.hpp"
#include "engine/core/ClassId.hpp"
#include "engine/core/Sequence.hpp"
#include "engine/core/Status.hpp"
#include "engine/core/Value.hpp"
#include "engine/core/ValueConvert.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<Value(const Component&)> get;
    std::function<void(Component&, const Value&)> set; // throws BindError
    std::function<void(Component&, std::vector<Binding>)> setBindings; // Bindings fields only
    std::function<void(const Component& from, Component& to)> copy;
};

// A static field of the class, with the value it has when the app starts.
struct ClassFieldInfo {
    std::string name;
    FieldKind kind;
    std::function<Value()> get;
    std::function<void(const Value&)> set; // throws BindError
};

struct OperationInfo {
    std::string name;
    std::size_t arity;
    bool classWide;
    // `self` is null for class-wide operations. Throws BindError on a bad argument.
    std::function<void(Component* self, Engine& engine, const std::vector<Value>& args)> call;
};

struct SequenceInfo {
    std::string name;
    std::size_t arity;
    std::function<Sequence(Component& self, const std::vector<Value>& args)> make; // throws BindError
};

// What one component class declares about itself, in one place: its scene fields,
// class-wide fields with their app-start values, operations and sequences.
class ComponentType {
public:
    std::string name;
    // The class's identity, then those of the identified bases it derives from.
    std::vector<ClassId> lineage;
    bool hasUpdate = true;
    bool hasGUI = true;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<ClassFieldInfo> classFields;
    std::vector<OperationInfo> operations;
    std::vector<SequenceInfo> sequences;
    std::vector<std::function<void()>> appStartResets;

    const FieldInfo* field(std::string_view n) const;
    const ClassFieldInfo* classField(std::string_view n) const;
    // Picks the overload with that many arguments; any arity when there is one overload.
    const OperationInfo* operation(std::string_view n, std::size_t arity) const;
    const SequenceInfo* sequence(std::string_view n, std::size_t arity) const;
    bool hasOperation(std::string_view n) const;
    // Whether components of this class are (or derive from) the class `id`.
    bool is(ClassId id) const {
        for (const ClassId& c : lineage)
            if (c == id) return true;
        return false;
    }
    void resetToAppStart() const;
};

} // namespace engine
