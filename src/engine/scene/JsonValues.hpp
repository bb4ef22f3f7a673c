#pragma once

#include "engine/core/Value.hpp"
#include "engine/core/ValueConvert.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Scene-file JSON to field values. Object references arrive as path texts and
// are resolved by the caller; everything else converts here. Throws BindError.
Value jsonToValue(const nlohmann::json& j, FieldKind kind);
// A binding or sequence argument: number, boolean, text, or three numbers.
Value jsonToArgument(const nlohmann::json& j);
Vec3 jsonToVec3(const nlohmann::json& j);
std::string jsonTypeName(const nlohmann::json& j);

} // namespace engine
