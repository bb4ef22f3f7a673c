#pragma once

#include "engine/core/ValueConvert.hpp"
#include "engine/input/Platform.hpp"
#include "scenario/HostTypes.hpp"

#include <functional>
#include <optional>

namespace scenario {

// Scenario values and engine values, both ways. Objects travel as ids.
engine::Value toEngine(const scenario::Value& v,
                       const std::function<engine::GameObject*(scenario::ObjectId)>& object);
std::optional<scenario::Value> toScenario(const engine::Value& v,
                                          const std::function<scenario::ObjectId(engine::GameObject&)>& id);
std::optional<scenario::FieldKind> toScenario(engine::FieldKind kind);
engine::Platform toEngine(scenario::Platform p);

} // namespace scenario
