#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// The briefings are counted and typed by character, not by byte: a typographic
// apostrophe is one character of three bytes.
std::size_t characterCount(std::string_view text);
// Character `index` of `text` as its bytes; empty past the end.
std::string_view characterAt(std::string_view text, std::size_t index);

} // namespace game
