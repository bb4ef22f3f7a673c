#include "compat/charconv.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace compat {
namespace {

// strtod also reads spaces, '+', hexadecimal and "inf"; std::from_chars none of them.
bool isDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '+' &&
            c != '-')
            return false;
    return true;
}

struct Decimal {
    std::uint64_t digits; // without trailing zeros
    int exponent;         // the value is digits x 10^exponent
};

bool readsBack(Decimal d, double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits), d.exponent);
    return std::strtod(text, nullptr) == value;
}

// The fewest significant digits that read back as `magnitude` (positive and finite).
Decimal shortestDecimal(double magnitude) {
    Decimal found{0, 0};
    for (int precision = 0; precision <= 16; ++precision) {
        char text[32]; // "d.ddde-XXX"
        std::snprintf(text, sizeof text, "%.*e", precision, magnitude);
        std::string digits;
        const char* c = text;
        for (; *c != 'e'; ++c)
            if (*c != '.') digits += *c;
        const Decimal nearest{std::stoull(digits), std::atoi(c + 1) - precision};
        // At a power of two the doubles above lie twice as far apart as those below, so
        // the next digits up can read back where the nearest ones fall short.
        const Decimal above{nearest.digits + 1, nearest.exponent};
        if (readsBack(nearest, magnitude)) {
            found = nearest;
            break;
        }
        if (readsBack(above, magnitude)) {
            found = above;
            break;
        }
    }
    if (found.digits == 0) return {0, 0};
    while (found.digits % 10 == 0) {
        found.digits /= 10;
        ++found.exponent;
    }
    return found;
}

} // namespace

bool parseDoubleByStrtod(std::string_view text, double& value) {
    if (!isDecimal(text)) return false;
    const std::string copy(text); // strtod needs the end of the text marked
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    value = read;
    return true;
}

bool parseDouble(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars)
    if (!isDecimal(text)) return false;
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = read;
    return true;
#else
    return parseDoubleByStrtod(text, value);
#endif
}

std::string formatFixedByPrintf(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // From 2^53 up every double is a whole number, and its exact digits are no longer than
    // the shortest ones padded with zeros, so they are the closer text.
    if (std::fabs(value) >= 9007199254740992.0) {
        char whole[320];
        const int length = std::snprintf(whole, sizeof whole, "%.0f", value);
        return std::string(whole, static_cast<std::size_t>(length));
    }
    const Decimal d = shortestDecimal(std::fabs(value));
    std::string digits = std::to_string(d.digits);
    const int count = static_cast<int>(digits.size());
    std::string out = std::signbit(value) ? "-" : "";
    if (d.exponent >= 0)
        out += digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    else if (-d.exponent < count)
        out += digits.insert(static_cast<std::size_t>(count + d.exponent), ".");
    else
        out += "0." + std::string(static_cast<std::size_t>(-d.exponent - count), '0') + digits;
    return out;
}

std::string formatFixed(double value) {
#if defined(__cpp_lib_to_chars)
    // Large enough for the longest fixed form of a double (about 330 digits after the point).
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
#else
    return formatFixedByPrintf(value);
#endif
}

std::string formatGeneral(double value, int precision) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*g", precision, value);
    return std::string(text, static_cast<std::size_t>(length));
}

} // namespace compat
