#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte except letters, digits, "-._~" and the characters in
// `keep`, with upper-case hex ("a b&" -> "a%20b%26").
std::string percentEncode(std::string_view text, std::string_view keep = {});

// "mailto:<address>?subject=<subject>&body=<body>". Every field is percent-encoded
// (the address keeps only its "@"), so no text in any of them can change the address
// or add a field; line breaks in the body become CR LF, as mail expects.
std::string mailtoUrl(std::string_view address, std::string_view subject, std::string_view body);

} // namespace engine
