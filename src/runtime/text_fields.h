#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts made of fields and a separator, with no quoting.
namespace TextFields {

/// Keeps empty fields, so the empty text is one empty field.
std::vector<std::string> split(std::string_view text, char separator);
/// An empty separator separates nothing.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& fields, char separator);

/// Without the white space around it.
std::string_view trim(std::string_view field);

/// A decimal number that fits, which may have a sign and white space around it; nothing for any other text.
template <class Integer = int>
std::optional<Integer> toInt(std::string_view field) {
    field = trim(field);
    if (field.starts_with('+') && !field.starts_with("+-")) field.remove_prefix(1);

    Integer value{};
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace TextFields
