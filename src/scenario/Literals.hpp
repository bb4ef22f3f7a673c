#pragma once

// Reading numbers, booleans and member names out of words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scenario {

// Decimal numbers only: an optional sign, digits, an optional fraction ("-1", "0.25", ".5").
// No exponents, no infinities.
std::optional<double> parseNumber(std::string_view text);

// An optional sign and digits, within the range of int64.
std::optional<std::int64_t> parseInteger(std::string_view text);

// yes/no, true/false, on/off.
std::optional<bool> parseBoolean(std::string_view text);

bool isIdentifier(std::string_view text);

// "Type.member": two identifiers joined by one dot.
struct MemberName {
    std::string type;
    std::string member;
};
std::optional<MemberName> parseMemberName(std::string_view text);

} // namespace scenario
