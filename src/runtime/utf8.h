#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8, but the lengths that a player meets count UTF-16 units.
namespace Utf8 {

/// A malformed byte reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);

/// The longest start of `text` within `units`; it never ends inside a character.
std::string left(std::string_view text, std::size_t units);

}  // namespace Utf8
