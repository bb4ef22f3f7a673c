#pragma once

#include "engine/core/Math.hpp"

#include <string>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// A field value, an operation argument or a sequence argument as scene files,
// scene bindings and scenarios hand them over. Numbers travel as double and are
// checked against the field's own type when they are set.
using Value = std::variant<std::monostate, bool, double, std::string, Vec3, Vec4, GameObject*,
                           std::vector<GameObject*>, std::vector<double>, std::vector<std::string>>;

std::string describeValue(const Value& v);
const char* valueKindName(const Value& v);

} // namespace engine
