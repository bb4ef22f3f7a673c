#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using PreferenceMap = std::map<std::string, std::int32_t, std::less<>>;

// The preference file is one JSON object of whole numbers: {"LevelOpen": 3, "myCash": 500}.
struct ParsedPreferences {
    std::optional<PreferenceMap> values; // nothing when the text is damaged
    std::string damage;                  // what is wrong with it, when damaged
};

// Any fault (not JSON, not an object, a value that is not a 32-bit whole number)
// makes the whole text damaged; it never throws.
ParsedPreferences parsePreferences(std::string_view text);

// Always valid JSON, whatever the keys hold: bytes that are not UTF-8 are written as
// U+FFFD, so such a key does not read back the same.
std::string serializePreferences(const PreferenceMap& values);

// The key as a JSON string literal, for log lines that must stay on one line.
std::string quotedKey(std::string_view key);

bool isValidUtf8(std::string_view text);

} // namespace engine
