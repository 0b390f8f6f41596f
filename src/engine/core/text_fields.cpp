/*
 * Cuts text into fields and reads a field as a strict decimal integer, answering malformed numbers
 * with an empty optional instead of an exception.
 */
#include "engine/core/text_fields.h"

#include <charconv>

namespace TextFields {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is always a field, so "a,,b" gives three and an empty text
    // gives one empty field.
    fields.push_back(text);
    return fields;
}

std::optional<int> toInt(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // `ec` catches overflow and missing digits, and the pointer test catches trailing text, as in
    // "12a".
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return value;
}

}  // namespace TextFields
