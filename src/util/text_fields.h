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
std::string join(const std::vector<std::string>& fields, char separator);

/// Nothing unless the whole field is a decimal number that fits.
template <class Integer = int>
std::optional<Integer> toInteger(std::string_view field) {
    Integer value{};
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace TextFields
