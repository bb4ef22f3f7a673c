/*
 * Converts between the preference file's JSON text and a map of 32-bit numbers; parsing reports
 * faults in its result, and writing replaces bytes that JSON cannot carry.
 */
#include "engine/platform/PreferenceFile.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Both bounds are held in 64 bits so that values are compared before they are narrowed.
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::string dumpSafely(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The stored value, or why it is not one.
std::optional<std::int32_t> wholeNumber(const Json& value, std::string& why) {
    // Tested first because is_number_integer is also true for unsigned values. 2147483648 arrives
    // here, exceeds kMax by one and is refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax))
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
        why = "is outside the 32-bit range: " + dumpSafely(value);
        return std::nullopt;
    }
    // Only negative numbers from the parsed text get this far, as it stores the others as
    // unsigned.
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
        why = "is outside the 32-bit range: " + dumpSafely(value);
        return std::nullopt;
    }
    // Also numbers too long for 64 bits, which the parser reads as floating point.
    if (value.is_number_float()) {
        why = "is not a 32-bit whole number: " + dumpSafely(value);
        return std::nullopt;
    }
    why = std::string("is a ") + value.type_name() + ", not a whole number";
    return std::nullopt;
}

} // namespace

ParsedPreferences parsePreferences(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return {std::nullopt, std::string("not valid JSON: ") + error.what()};
    } catch (const Json::exception& error) {
        return {std::nullopt, std::string("not readable: ") + error.what()};
    }
    if (!document.is_object())
        return {std::nullopt, std::string("a JSON ") + document.type_name() + ", not an object"};

    PreferenceMap values;
    for (const auto& [key, value] : document.items()) {
        std::string why;
        const auto number = wholeNumber(value, why);
        // One bad value discards the entries already collected, so a caller never sees part of a
        // file.
        if (!number) return {std::nullopt, "the value of " + quotedKey(key) + " " + why};
        values.insert_or_assign(key, *number);
    }
    return {std::move(values), {}};
}

std::string serializePreferences(const PreferenceMap& values) {
    // An empty map must give {}; a default Json would be written as null, which parsePreferences
    // rejects.
    Json document = Json::object();
    for (const auto& [key, value] : values)
        document[key] = value;
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string quotedKey(std::string_view key) {
    // Dumping as a JSON string escapes quotes and line breaks inside the key.
    return dumpSafely(Json(std::string(key)));
}

bool isValidUtf8(std::string_view text) {
    // Relies on dump's default strict handler, which throws type_error on bytes that are not
    // UTF-8; passing the replace handler here would make every text pass.
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

} // namespace engine
