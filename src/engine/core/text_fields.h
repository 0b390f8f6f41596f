#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// What the engine's text formats share.
namespace TextFields {

/// The pieces between the separators, empty ones included. They refer to `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A decimal integer, which may have a sign and white space around it; nothing for any other text.
std::optional<int> toInt(std::string_view text);

}  // namespace TextFields
