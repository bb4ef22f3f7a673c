#pragma once

// Object references of scenario files, parsed into parts; the host resolves them in its scene.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// One step down the transform hierarchy: a child by name, or by position counting from 0.
struct RefStep {
    std::string name; // used when index is empty
    std::optional<int> index;
    friend bool operator==(const RefStep&, const RefStep&) = default;
};

struct Ref {
    enum class Kind {
        Path,      // "a/b/c": every step counts from the scene root; the first match in scene order
        Tag,       // "tag:NAME": the first object in scene order with that tag
        Field,     // "@Type.field" or "@Type.field[i]": the object held by that field of the first Type
        Component, // "$Type": the object carrying the first Type component
    };
    Kind kind = Kind::Path;
    std::string name;              // Tag: the tag; Field, Component: the class name
    std::string field;             // Field: the field name
    std::optional<int> fieldIndex; // Field: the entry of a list field
    std::vector<RefStep> steps;    // Path: all steps; otherwise the steps after the base object
    std::string spelling;          // as written in the file, for messages

    friend bool operator==(const Ref&, const Ref&) = default;
};

// Throws SyntaxError naming what is wrong with the reference.
Ref parseRef(std::string_view word);

} // namespace scenario
