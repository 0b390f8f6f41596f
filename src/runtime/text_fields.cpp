/*
 * Cuts text into fields, joins fields again and strips white space from their ends.
 */
#include "runtime/text_fields.h"

namespace TextFields {

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // "a,,b" gives "a", "" and "b": the loop adds what precedes each separator, and the rest is
    // added after it.
    for (auto end = text.find(separator); !separator.empty() && end != text.npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (const std::string& field : fields) text += field + separator;
    // Drops the separator after the last field; without fields there is none, and `pop_back` needs
    // a character.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string_view trim(std::string_view field) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = field.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    // For "  ab " this takes 3 + 1 - 2 = 2 characters. The result views the caller's text and must
    // not outlive it.
    return field.substr(first, field.find_last_not_of(whiteSpace) + 1 - first);
}

}  // namespace TextFields
