#pragma once

// Reading the VALUE words of `set` and `expect field` by the kind of field they are for, and
// showing values in messages.

#include "scenario/HostTypes.hpp"
#include "scenario/Lexer.hpp"
#include "scenario/ScenarioHost.hpp"

#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct ValueReading {
    std::optional<Value> value;
    std::string problem;        // why there is no value
    bool missingObject = false; // the problem is a reference that finds nothing
};

// One boolean word, one number (a whole one for Int), one word of text, three numbers, or a REF.
ValueReading readValue(ScenarioHost& host, FieldKind kind, const std::vector<Word>& words);

// The kind whose values have the alternative that `value` holds (Float for numbers).
FieldKind kindOf(const Value& value);

std::string describeValue(ScenarioHost& host, const Value& value);

// Numbers and vectors (each coordinate) within the tolerance, everything else exactly.
bool sameValue(const Value& a, const Value& b, double tolerance);

std::string noObjectAt(const std::string& spelling);

} // namespace scenario
