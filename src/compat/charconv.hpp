#pragma once

#include <charconv>
#include <string>
#include <string_view>

// Floating-point numbers to and from text in the C locale, as std::from_chars and
// std::to_chars do where the C++ library has them for floating point (the browser
// build's does not); the fallbacks are always built so the desktop tests check them.
namespace compat {

// Reads a whole decimal number ("-12.5", "3e-2"; no sign '+', no spaces, no hex);
// false when the text is not one.
bool parseDouble(std::string_view text, double& value);
bool parseDoubleByStrtod(std::string_view text, double& value);

// The shortest text in fixed notation that reads back as the same double ("0.1", "1e21"
// as "1000000000000000000000").
std::string formatFixed(double value);
std::string formatFixedByPrintf(double value);

// `precision` significant digits in the shorter of fixed and exponent notation, as
// printf's %g ("12.5", "1e+07").
std::string formatGeneral(double value, int precision);

} // namespace compat
