/*
 * Reads words strictly: each parser takes the whole text or returns empty, never a part of it. The
 * shape of a number is checked before conversion, so what the conversion routines might also
 * accept makes no difference.
 */
#include "scenario/Literals.hpp"

#include "compat/charconv.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace scenario {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    // Empty text fails, which is what rejects a lone sign.
    return !text.empty();
}

// Removes a leading sign and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    // Takes one sign at most: "--5" leaves "-5", which then fails the digit check.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    const bool negative = takeSign(text);
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    if (dot == std::string_view::npos) {
        if (!allDigits(whole)) return std::nullopt;
    } else {
        const std::string_view fraction = text.substr(dot + 1);
        // Digits may be missing before the dot but not after it: ".5" passes, "5." and "." do not.
        if (!allDigits(fraction) || !(whole.empty() || allDigits(whole))) return std::nullopt;
    }
    double value = 0;
    if (!compat::parseDouble(text, value)) return std::nullopt;
    // The sign was cut off before conversion, so it is put back here.
    return negative ? -value : value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    const bool negative = takeSign(text);
    if (!allDigits(text)) return std::nullopt;
    // Read the magnitude unsigned so that the most negative int64 still fits.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The text is known to be all digits, so a failure here means the number does not fit in 64
    // bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
    // The negative range reaches one further: 9223372036854775808 is accepted only with a minus.
    if (magnitude > maxPositive + (negative ? 1 : 0)) return std::nullopt;
    // That one magnitude has no positive int64 to negate, so the minimum is returned directly.
    if (negative)
        return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

std::optional<bool> parseBoolean(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, bool>, 6> words{{
        {"yes", true},
        {"no", false},
        {"true", true},
        {"false", false},
        {"on", true},
        {"off", false},
    }};
    // The match is exact, so "Yes" is not a boolean.
    for (const auto& [word, value] : words)
        if (word == text) return value;
    return std::nullopt;
}

bool isIdentifier(std::string_view text) {
    if (text.empty() || isDigit(text.front())) return false;
    for (char c : text)
        if (!(isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::optional<MemberName> parseMemberName(std::string_view text) {
    // Splits at the first dot. In "A.b.c" the member would be "b.c", which is no identifier, so a
    // second dot is refused.
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view type = text.substr(0, dot);
    const std::string_view member = text.substr(dot + 1);
    if (!isIdentifier(type) || !isIdentifier(member)) return std::nullopt;
    return MemberName{std::string(type), std::string(member)};
}

} // namespace scenario
